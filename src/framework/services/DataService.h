#pragma once

#include <typeindex>

#include "framework/SignalComponent.h"

namespace Quillbyte {

/// The owner of one domain of data, alive for the whole run in the DataServices scene. Other code reaches it only
/// through its controller (see ControllerOf). The hooks are listed in the order in which they are called.
class DataService : public SignalComponent {
public:
    /// The type that the service is registered and looked up under.
    virtual std::type_index GetServiceType() const { return typeid(*this); }

    /// Right after registration. Later services are not registered yet, so look none up.
    virtual void Initialize() {}
    /// Every service is registered; the save is not loaded yet.
    virtual void InitializeWithServiceDependencies() {}
    /// The save is loaded and the first cloud sync has ended.
    virtual void InitializeWithOnlineDependencies(bool /*isOnline*/) {}
    /// The device came online later. The registry never calls this.
    virtual void OnConnectedOnline() {}
    /// The save may have been replaced: after a resolved conflict, a social login or a logout.
    virtual void OnDataSynced() {}
    /// The player's data was reset.
    virtual void OnServiceReset() {}

    REFLECT(DataService, SignalComponent);
};

}  // namespace Quillbyte
