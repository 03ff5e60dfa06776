#pragma once

#include <typeindex>

#include "framework/Prelude.h"

namespace Quillbyte {

class DataService;

/// The facade of one data service. It holds no state: all of a domain's state lives in its service.
class DataController {
protected:
    /// Null when no such service is registered.
    static DataService* FindService(std::type_index type);
    /// Throws std::out_of_range when no such service is registered.
    static DataService& RequireService(std::type_index type);
};

/// The base of every controller. Only the controller's .cpp needs to see the service's header.
///
///     class ChestController : public ControllerOf<ChestController, ChestService> { public: int Count() const; };
///     int ChestController::Count() const { return Service().chests.size(); }
///     ...
///     ChestController::Get().Count();
template <class Self, class ServiceType>
class ControllerOf : public DataController {
public:
    static Self& Get() {
        static Self controller;
        return controller;
    }

protected:
    static ServiceType& Service() { return static_cast<ServiceType&>(RequireService(typeid(ServiceType))); }
    /// False before the DataServices scene has started and while the game shuts down.
    static bool HasService() { return FindService(typeid(ServiceType)) != nullptr; }
};

}  // namespace Quillbyte
