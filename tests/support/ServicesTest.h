#pragma once

#include "engine/core/Clock.h"
#include "online/PlayFabManager.h"
#include "online/PlayFabSyncManager.h"
#include "online/social/FacebookManager.h"
#include "persistence/PlayerData.h"
#include "platform/desktop/DesktopServices.h"
#include "support/EngineTest.h"

namespace Testing {

/// The lines of the analytics file of the running game.
std::vector<std::string> ReadAnalyticsLines();

/// A device with its save and the online managers, on a clock that only the test moves. Devices share one backend.
class ServicesTest : public EngineTest {
protected:
    using Fault = Platform::Fault;

    static constexpr float SyncTimeOut = 5;

    ServicesTest() { Boot(); }

    /// Kills the run and starts that device, up to where the first sync would begin.
    void Boot(const std::string& device = "phone");
    /// Lets every answer that is under way arrive.
    void Settle() { RunFor(0.5f); }
    void StartSync();
    /// Adds the player's data, trusted clock and analytics, and takes them through start-up.
    void StartServices();
    void ConnectSocial();

    static Platform::DesktopServices& Desktop() { return Platform::DesktopServices::Get(); }
    static Platform::FaultPlan& Faults() { return Desktop().world.faults; }
    static void SetOnline(bool online);
    static Quillbyte::PlayFabManager& Session() { return *Quillbyte::PlayFabManager::Instance(); }
    static Quillbyte::PlayFabSyncManager& Sync() { return *Quillbyte::PlayFabSyncManager::Instance(); }
    static Quillbyte::FacebookManager& Social() { return *Quillbyte::FacebookManager::Instance(); }
    static Fizzwick2::PlayerData& Save();
    static std::vector<std::string> AnalyticsLines() { return ReadAnalyticsLines(); }

    /// A callback that adds its error to `_errors`.
    Quillbyte::ErrorCallback Errors() {
        return [this](const std::string& message) { _errors.push_back(message); };
    }

    Engine::DateTime _now{2031, 1, 15, 12, 0, 0, Engine::DateTimeKind::Utc};
    Engine::TimeSpan _deviceClockError;
    std::vector<std::string> _errors;
    /// Owns the test's subscriptions.
    Engine::Object _listener;

private:
    Engine::ScopedTimeZone _zone{"UTC"};
    Engine::ScopedTimeSource _deviceClock{[this] { return _now + _deviceClockError; }};
};

}  // namespace Testing
