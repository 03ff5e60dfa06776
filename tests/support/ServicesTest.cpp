/*
 * Boots a simulated device for a test and brings its services up in stages. Boot loads the save
 * but holds the sync back, StartSync runs it, and StartServices registers further services before
 * that sync and initialises them after it. The backend's file lies beside the device folders, so
 * booting under another device name changes the folders but keeps the backend.
 */
#include "support/ServicesTest.h"

#include "commerce/analytics/AnalyticsService.h"
#include "engine/core/Files.h"
#include "framework/services/ServiceRegistry.h"
#include "online/PlainText.h"
#include "online/TimeCheatPreventionService.h"
#include "persistence/DataManager.h"
#include "persistence/PlayerDataService.h"

namespace Testing {

using namespace Fizzwick2;

void ServicesTest::Boot(const std::string& device) {
    _runtime.reset();
    ApplicationInfo info{.version = "1.2"};
    Platform::ChooseFolders(info, _folder.Path() / device);
    _runtime.emplace(info);
    // The true time reads _now at each call, so a test moves it by changing that field.
    Platform::DesktopServices::Provide({.backendFile = _folder.Path() / "backend.sqlite", .steppedClock = true})
        .world.trueTime = [this] { return _now; };

    Build("{name: Saves, DataManager: {dataFiles: [{fileName: player.dat, type: PlayerData}]}}");
    Sync().initOnStart = false;
    Sync().timeOut = SyncTimeOut;
    DataManager::Instance()->LoadData();
}

void ServicesTest::StartSync() {
    Sync().Init();
    Settle();
}

void ServicesTest::StartServices() {
    ServiceRegistry& registry = ServiceRegistry::Get();
    registry.Add(*Spawn<TimeCheatPreventionService>());
    registry.Add(*Spawn<AnalyticsService>());
    registry.Add(*Build(R"(
        name: Player
        PlayerManaTimer: {}
        PlayerDataService: {playerLevelReference: player/levels, manaTimer: $self})")
                      ->GetComponent<PlayerDataService>());
    StartSync();
    // Whether the sync got online is known only once StartSync has settled.
    for (const auto& service : registry.All()) service->InitializeWithOnlineDependencies(Sync().IsOnline());
    Settle();
}

void ServicesTest::ConnectSocial() {
    Social().LogInWithReadPermissions();
    Settle();
}

void ServicesTest::SetOnline(bool online) {
    Desktop().world.network = online ? Platform::NetStatus::NetVerified : Platform::NetStatus::Offline;
}

PlayerData& ServicesTest::Save() {
    return dynamic_cast<PlayerData&>(*DataManager::Instance()->GetSaveData(0));
}

std::vector<std::string> ReadAnalyticsLines() {
    auto lines =
        PlainText::Split(TryReadFile(Application::DataFolder() / "services/analytics.jsonl").value_or(""), '\n');
    // Drops what the split leaves after the last newline.
    lines.pop_back();
    return lines;
}

}  // namespace Testing
