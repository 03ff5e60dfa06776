#pragma once

#include <unordered_map>
#include <vector>

#include "framework/services/DataService.h"

namespace Quillbyte {

/// The data services of this run by type. DataServicesRoot fills it; a test may add just the ones it needs.
class ServiceRegistry {
public:
    static ServiceRegistry& Get();

    /// Registers the service and calls its Initialize. Throws std::invalid_argument for a second of its type.
    void Add(DataService& service);
    DataService* Find(std::type_index type) const;
    /// In the order of registration.
    const std::vector<Ref<DataService>>& All() const { return _inOrder; }

private:
    std::unordered_map<std::type_index, Ref<DataService>> _dataServices;
    std::vector<Ref<DataService>> _inOrder;
};

}  // namespace Quillbyte
