#include "persistence/PlayerDataController.h"
#include "support/GameTest.h"

namespace Fizzwick2 {
namespace {

using Saving = Testing::GameTest;

TEST_F(Saving, ProgressOutlivesAKillInTheBackgroundAndADamagedFile) {
    const auto coinsAfterAKill = [&] {
        _driver->Restart(Drive::Driver::Ending::Kill);
        return Play("wait 15; save")["save"]["_resources"]["_gold"];
    };
    Launch({.launch = {.offline = true}});
    Play("wait 15");
    PlayerDataController::Get().EarnCoins(75);
    PlayerDataController::Get().Save(SaveDataType::SoftData);
    Play("suspend");
    EXPECT_EQ(coinsAfterAKill(), 75);

    PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
    std::filesystem::resize_file(Application::DataFolder() / "saves/player.dat", 100);
    const Testing::ExpectedErrors error("while loading");
    EXPECT_EQ(coinsAfterAKill(), 75);
}

}  // namespace
}  // namespace Fizzwick2
