/*
 * Registers the services at the start and then leads them on by signals: SystemLoadLocalData
 * starts the local pass and SystemResetData resets them all at once. The local and online passes
 * share one routine that spreads the services over frames, and each publishes its signal only when
 * that routine has ended.
 */
#include "framework/services/DataServicesRoot.h"

#include "framework/QuillManager.h"
#include "framework/SystemSignals.h"
#include "framework/services/ServiceRegistry.h"

namespace Quillbyte {

REGISTER_COMPONENT(DataServicesRoot);

void DataServicesRoot::Start() {
    for (const auto& service : Owner()->GetComponentsInChildren<DataService>()) ServiceRegistry::Get().Add(*service);
    DidRegisterServices();
    Receive<SystemLoadLocalData>([this] { StartRoutine(InitializeLocalServices()); });
    Receive<SystemResetData>([this] { ResetServices(); });
    // The root announces itself last, when the services are registered and the receivers above are
    // in place.
    QuillManager::RegisterServiceRoot(*this);
}

Routine DataServicesRoot::InitializeLocalServices() {
    co_await OneServicePerFrame(&DataService::InitializeWithServiceDependencies);
    Publish(SystemLocalDataLoaded{});
}

Routine DataServicesRoot::InitializeOnlineServices(bool isOnline) {
    co_await OneServicePerFrame(
        [isOnline](DataService& service) { service.InitializeWithOnlineDependencies(isOnline); });
    Publish(SystemOnlineDataLoaded{});
}

// The step is taken by value so that the coroutine keeps its own copy across the waits; a
// reference to the caller's temporary could dangle.
Routine DataServicesRoot::OneServicePerFrame(std::function<void(DataService&)> step) {
    for (const auto& service : ServiceRegistry::Get().All()) {
        step(*service);
        co_await NextFrame();
    }
    // With three services the steps run in frames 0, 1 and 2, and this extra wait holds the end
    // back to frame 4. With none there is still a wait of one frame.
    co_await NextFrame();
}

void DataServicesRoot::NotifyDataSynced() {
    for (const auto& service : ServiceRegistry::Get().All()) service->OnDataSynced();
}

void DataServicesRoot::ResetServices() {
    for (const auto& service : ServiceRegistry::Get().All()) service->OnServiceReset();
}

}  // namespace Quillbyte
