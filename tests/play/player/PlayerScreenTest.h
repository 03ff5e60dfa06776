#pragma once

#include <list>

#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/scenes/SceneRoot.h"
#include "persistence/DataManager.h"
#include "persistence/PlayerDataController.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/Folders.h"
#include "support/GameTest.h"

namespace Fizzwick2 {

/// The game on its map, with the checks that follow an arrival behind it.
class PlayerScreenTest : public Testing::GameTest {
protected:
    void OpenMap() {
        LaunchAt("map:1:12");
        Play("wait 2");
    }

    /// The same player on a device of their own, whose save outlasts a restart.
    void OpenMapOnDevice(Drive::Options options = {}) {
        LaunchAt("map:1:12", {.startTime = options.startTime});
        Player().SaveData().SetPlayFabId({});
        Player().SaveData().SetDataVersion(0);
        DataManager::Instance()->SaveData(0);
        SaveWriter::AwaitQueued();
        options.launch.dataFolder = _devices.emplace_back().Path();
        std::filesystem::copy(Application::DataFolder() / "saves", options.launch.dataFolder / "saves");
        Launch(std::move(options));
        Play("loaded; wait 2");
    }

    /// Two taps a few frames apart, wherever the second one lands.
    void DoubleTap(std::string_view target) {
        const Vec2 point = Drive::Aim(target).rect.Center();
        _driver->Tap(point);
        _driver->Tap(point);
    }

    void ExpectHeaderOnSavedValues() {
        EXPECT_EQ(TextOf("CoinCounter/Text"), std::to_string(Player().Coins()));
        EXPECT_EQ(TextOf("GemCounter/Text"), std::to_string(Player().Premium()));
        EXPECT_EQ(TextOf("ManaCounter/Pill/Text"),
                  fmt::format("{}/{}", Player().Mana(), Player().GetMaxManaCapacity()));
    }

    /// With no window left on the back-key list, the key brings up the quit dialog.
    void ExpectBackKeyIsFree() { Play("wait 1; back; until QuitDialog 1; wait 1; back; gone QuitDialog 1"); }

    /// Connects or disconnects, which starts the game again.
    void SwitchAccount() { Play("tap Settings; wait 1; tap SystemTab; tap Account; wait 2"); }

    template <class Signal>
    static void Send(Signal signal = {}) {
        MessageBroker::Publish(std::move(signal));
    }

    static PlayerDataController& Player() { return PlayerDataController::Get(); }
    static Platform::DesktopServices& Desktop() { return Platform::DesktopServices::Get(); }

    void TearDown() override { _driver.reset(); }

    Object _listener;
    std::list<Platform::TemporaryFolder> _devices;
};

}  // namespace Fizzwick2
