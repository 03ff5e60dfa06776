/*
 * Drives a running game by text commands across two breaks in its life: going to the background
 * and being killed. The first test reads the refusals, the second follows one database write that
 * is held up while the game is killed and restarted.
 */
#include <thread>

#include "platform/desktop/Database.h"
#include "platform/desktop/DesktopServices.h"
#include "support/FaultyDisk.h"
#include "support/GameTest.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;

using DriverTest = Testing::GameTest;

TEST_F(DriverTest, ACommandThatCannotGoOnInTheBackgroundSaysSo) {
    LaunchAt("map:1:12");
    Play("suspend");
    for (const char* command :
         {"follow 1", "follow", "autoplay", "tap Settings", "back", "type Robin", "until Nowhere"}) {
        const auto answer = _driver->Execute(command);
        EXPECT_FALSE(answer["ok"]) << command;
        EXPECT_THAT(answer.value("error", ""), HasSubstr("in the background")) << command;
    }
    Play("wait 5; resume; tap Settings; until SettingsUI 2");
}

TEST_F(DriverTest, NothingOfAKilledGameIsWrittenWhileTheNextRuns) {
    const Platform::TemporaryFolder folder;
    const auto file = folder.Path() / "services/backend.sqlite";
    Testing::FaultyDisk disk(file);
    const auto written = [&] {
        return Platform::Database(file, "").Run("SELECT count(*) FROM statistics WHERE name = 'killed'")[0][0].number;
    };
    Launch({.launch = {.dataFolder = folder.Path()}});
    Play("loaded; wait 2");

    disk.SlowWrites(3s);  // Longer than the end of a game waits for its backend.
    Platform::DesktopServices::Get().backend.UpdateStatistic("killed", 1, {});
    // Without this wait the kill could come before the write had begun, and the test would pass
    // with nothing in flight.
    ASSERT_TRUE(disk.AwaitHeldWrite(5s));
    disk.SlowWrites({});
    _driver->Restart(Drive::Driver::Ending::Kill);
    // Counted after the restart and compared with a later count, so a write that landed before
    // this point is accepted and one that lands afterwards is not.
    const auto atTheStart = written();
    Play("loaded; wait 1");
    std::this_thread::sleep_for(3s);
    Play("wait 1");
    EXPECT_EQ(written(), atTheStart);
}

}  // namespace
