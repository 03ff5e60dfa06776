#include <chrono>

#include "engine/core/Files.h"
#include "engine/text/Localization.h"
#include "persistence/DataManager.h"
#include "persistence/PlayerDataController.h"
#include "support/GameTest.h"
#include "support/SaveDisk.h"

namespace Fizzwick2 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Saving : public Testing::GameTest {
protected:
    static fs::path SaveFile() { return Application::DataFolder() / "saves/player.dat"; }

    int CoinsAfterAKill() {
        _driver->Restart(Drive::Driver::Ending::Kill);
        return Play("wait 15; save")["save"]["_resources"]["_gold"];
    }
};

TEST_F(Saving, ProgressOutlivesAKillInTheBackgroundAndADamagedFile) {
    Launch({.launch = {.offline = true}});
    Play("wait 15");
    PlayerDataController::Get().EarnCoins(75);
    PlayerDataController::Get().Save(SaveDataType::SoftData);
    Play("suspend");
    EXPECT_EQ(CoinsAfterAKill(), 75);

    PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
    std::filesystem::resize_file(Application::DataFolder() / "saves/player.dat", 100);
    const Testing::ExpectedErrors error("while loading");
    EXPECT_EQ(CoinsAfterAKill(), 75);
}

TEST_F(Saving, AFailedSaveIsTriedAgainByItselfAndThePlayerToldWhyUntilOneSucceeds) {
    const struct {
        std::string name;
        std::function<void()> begin;
        std::function<void()> end;
        std::string error;
        std::string term;
    } troubles[] = {
        {"a folder in the file's place", [] { fs::remove(SaveFile()), fs::create_directories(SaveFile() / "x"); },
         [] { fs::remove_all(SaveFile()); }, "Is a directory", "saves.trouble.failed"},
        {"a full disk",
         [] { DataManager::Instance()->diskFault = Testing::RefusingSaveDisk(std::errc::no_space_on_device); },
         [] { DataManager::Instance()->diskFault = {}; }, "No space left on device", "saves.trouble.full"},
        {"a folder that may not be written",
         [] { DataManager::Instance()->diskFault = Testing::RefusingSaveDisk(std::errc::permission_denied); },
         [] { DataManager::Instance()->diskFault = {}; }, "Permission denied", "saves.trouble.denied"},
    };
    for (const auto& trouble : troubles) {
        SCOPED_TRACE(trouble.name);
        Launch({.launch = {.offline = true}});
        Play("wait 15");
        EXPECT_FALSE(Sees("SaveTroubleText"));
        const int coins = PlayerDataController::Get().Coins();
        {
            const Testing::ExpectedErrors errors(trouble.error);
            trouble.begin();
            PlayerDataController::Get().EarnCoins(75);
            PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
            Play("wait 1");
            ASSERT_TRUE(Sees("SaveTroubleText"));
            EXPECT_EQ(TextOf("SaveTroubleText"), Localization::Translate(trouble.term));
            // Tried again and again, but logged only as the trouble began: once for the save, once for its backup.
            Play("wait 20");
            EXPECT_TRUE(Sees("SaveTroubleText"));
            EXPECT_LE(errors.Heard().size(), 2u);
            trouble.end();
        }
        Play("wait 6");
        EXPECT_FALSE(Sees("SaveTroubleText"));
        EXPECT_EQ(CoinsAfterAKill(), coins + 75);
    }
}

TEST_F(Saving, QuittingWhileTheSaveDiskHangsEndsWithinSecondsAndLeavesAWholeSave) {
    Launch({.launch = {.offline = true}});
    Play("wait 15");
    PlayerDataController::Get().EarnCoins(75);
    PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
    const std::string before = ReadFile(SaveFile());

    Testing::HangingSaveDisk disk(60s);
    DataManager::Instance()->diskFault = disk.Fault();
    PlayerDataController::Get().EarnCoins(20);
    PlayerDataController::Get().Save(SaveDataType::SoftData);
    const auto start = std::chrono::steady_clock::now();
    _driver->Restart();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    EXPECT_EQ(ReadFile(SaveFile()), before);
}

}  // namespace
}  // namespace Fizzwick2
