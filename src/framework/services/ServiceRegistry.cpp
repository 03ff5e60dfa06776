/*
 * Keeps the services both in a map, for lookup by type, and in a list, which preserves the order
 * of registration for those who walk through them all.
 */
#include "framework/services/ServiceRegistry.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "framework/util/Loggable.h"

namespace Quillbyte {

ServiceRegistry& ServiceRegistry::Get() {
    return Runtime::Get<ServiceRegistry>();
}

void ServiceRegistry::Add(DataService& service) {
    // For a type already present emplace changes nothing, so a duplicate throws before it is
    // listed or initialized.
    if (!_dataServices.emplace(service.GetServiceType(), &service).second) {
        throw std::invalid_argument("A data service is listed twice: " + FullTypeName(typeid(service)));
    }
    _inOrder.emplace_back(&service);
    service.Initialize();
}

DataService* ServiceRegistry::Find(std::type_index type) const {
    const auto found = _dataServices.find(type);
    return found == _dataServices.end() ? nullptr : found->second.Get();
}

}  // namespace Quillbyte
