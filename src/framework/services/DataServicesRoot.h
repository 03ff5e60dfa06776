#pragma once

#include <functional>

#include "framework/scenes/SceneBehaviour.h"
#include "framework/services/DataService.h"

namespace Quillbyte {

/// The root of the DataServices scene. It registers every service below it, in scene order, and leads them through
/// their lifecycle. A subclass decides when the online pass begins.
class DataServicesRoot : public SceneBehaviour {
public:
    void ResetServices();

protected:
    void Start() override;
    /// Called once the services are registered, before the rest of the game hears of it.
    virtual void DidRegisterServices() {}

    /// Ends by publishing SystemLocalDataLoaded.
    virtual Routine InitializeLocalServices();
    /// Ends by publishing SystemOnlineDataLoaded.
    Routine InitializeOnlineServices(bool isOnline);
    static void NotifyDataSynced();

private:
    static Routine OneServicePerFrame(std::function<void(DataService&)> step);

    REFLECT(DataServicesRoot, SceneBehaviour);
};

}  // namespace Quillbyte
