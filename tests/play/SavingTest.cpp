/*
 * Plays the game through saves that fail, hang or are cut short, and checks what the disk holds
 * afterwards and what the player is told. Trouble is made by a function put in DataManager's
 * diskFault, which stays in force until it is replaced, or by damaging the save file itself.
 * Progress counts as saved only once the game has been killed, started again and asked for its
 * coins. While a save is failing, the notice is looked up on the drawn screen and its rectangle
 * held against the things that must stay in sight.
 */
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "app/KeepOffWords.h"
#include "app/SaveTroubleNotice.h"
#include "drive/autoplay/Newcomer.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "framework/scenes/SceneStack.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"
#include "guidance/tutorial/TutorialOverlay.h"
#include "persistence/DataManager.h"
#include "persistence/PlayerDataController.h"
#include "screens/player/HeaderSignals.h"
#include "support/GameTest.h"
#include "support/HiddenLabels.h"
#include "support/SaveDisk.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Saving : public Testing::GameTest {
protected:
    static fs::path SaveFile() { return Application::DataFolder() / "saves/player.dat"; }

    /// The notice of a failed save, in whichever form it shows.
    static std::optional<Drive::Sighting> Notice() {
        // The mark is looked for first, so the bubble is returned only when no mark is found.
        // Empty means that neither form shows.
        if (auto mark = Drive::FindTarget("SaveTroubleMark")) return mark;
        return Drive::FindTarget("SaveTroubleBubble");
    }

    /// What it hides there of what the player needs in sight.
    static std::vector<std::string> HiddenByTheNotice(const Drive::Sighting& notice) {
        return Testing::HiddenBy(notice.rect, Testing::NeededInSight(*notice.object->GetComponentInParent<Canvas>()));
    }

    // Ends the game by a kill rather than an orderly quit, so that nothing gets a last chance to
    // be written, then reads the coins from the save of the restarted game. The caller's launch
    // must have come first, since the driver restarts that game.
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
    // The kill comes after the suspension, so the coins have to be on the disk by the time the
    // game is in the background.
    Play("suspend");
    EXPECT_EQ(CoinsAfterAKill(), 75);

    PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
    Play("wait 0.1");  // The disk's work is done behind the frames.
    // Cut to its first 100 bytes, the file no longer holds a whole save, so the 75 coins have to
    // come from another copy.
    std::filesystem::resize_file(Application::DataFolder() / "saves/player.dat", 100);
    // Declared before the restart, because the error is reported while the damaged file is being
    // loaded.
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
        // Taken at the start of each round, so that the last check depends only on the 75 coins
        // earned during the trouble.
        const int coins = PlayerDataController::Get().Coins();
        {
            // The block keeps this alive until the trouble has ended, so that the errors of the
            // repeated tries in between are expected too.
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
            // The 20 seconds give time for many tries. A log entry for each of them would go past
            // two.
            EXPECT_LE(errors.Heard().size(), 2u);
            trouble.end();
        }
        // Nothing here asks for another save, so only the game's own next try can take the notice
        // away within these 6 seconds.
        Play("wait 6");
        EXPECT_FALSE(Sees("SaveTroubleText"));
        // The coins were earned while the disk refused, so finding them after a kill shows that
        // the later try wrote the current progress and not an older state.
        EXPECT_EQ(CoinsAfterAKill(), coins + 75);
    }
}

/// Where the notice of a failed save may show, and what to do there: each step of `during` is followed by a look.
struct NoticedOver {
    std::string name;
    // What LaunchAt starts from, a level such as "1:5" or the map such as "map:1:12".
    std::string at;
    std::vector<std::string> during;
    // Runs after the launch but before the disk begins to refuse. Does nothing unless a screen
    // needs coins or experience first.
    std::function<void()> prepare = [] {};
};

TEST_F(Saving, TheNoticeOfAFailedSaveHidesNothingOfWhatIsOpenAndLiesBelowThePrompts) {
    // Twelve equal steps give twelve looks spread over the course of the level, not just one at
    // its end.
    const std::vector<std::string> WhileItPlays(12, "autoplay 3 3");
    const NoticedOver screens[] = {
        {"the map", "map:1:12", {"wait 1"}},
        {"the venue's shop", "map:1:12", {"tap OpenVenue; wait 1; tap ShopTab; wait 1"}},
        {"an upgrade's celebration",
         "map:1:12",
         {"tap OpenVenue; wait 1; tap ShopTab; wait 0.5; tap red_tub; wait 0.5; tap Buy; wait 1.5"},
         [] { PlayerDataController::Get().EarnCoins(1000); }},
        {"the level's details", "map:1:12", {"tap NextLevel; wait 1"}},
        {"the market", "map:1:12", {"tap Market; wait 1"}},
        {"the settings", "map:1:12", {"tap Settings; wait 1; tap SystemTab; wait 1"}},
        {"the profile", "map:1:12", {"tap OpenProfile; wait 1"}},
        {"a level up",
         "map:1:12",
         {"until PlayerLevelUp/Collect 5; wait 1"},
         [] {
             PlayerDataController::Get().EarnExperience(400, true);
             MessageBroker::Publish(ForceAnimateResources{.includeXP = true});
             MessageBroker::Publish(AnimateXPEvent{});
         }},
        {"a level played to its results", "1:5", WhileItPlays},
        {"the map after a won level", "1:5", {"autoplay", "wait 12", "tap Results/Buttons/Next; wait 4", "wait 2"}},
        {"a lost level's results", "1:12", std::vector<std::string>(20, "wait 11")},
        {"the map in German", "map:1:12", {"language de; wait 1"}},
        {"a level in Japanese", "1:12", {"language ja; wait 1", "wait 5"}},
        {"the quit prompt", "map:1:12", {"wait 2; back; until QuitDialog/Message; wait 1"}},
    };
    for (const NoticedOver& screen : screens) {
        SCOPED_TRACE(screen.name);
        LaunchAt(screen.at, {.launch = {.offline = true}});
        screen.prepare();
        const Testing::ExpectedErrors errors("Permission denied");
        DataManager::Instance()->diskFault = Testing::RefusingSaveDisk(std::errc::permission_denied);
        // Nothing is shown until a save has failed, so one is asked for as soon as the disk
        // refuses.
        PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
        for (const std::string& step : screen.during) {
            Play(step + "; wait 0.5");
            const std::optional<Drive::Sighting> notice = Notice();
            // Has to be an assertion that ends the test, as the next line reads through the
            // optional.
            ASSERT_TRUE(notice) << "after " << step;
            EXPECT_THAT(HiddenByTheNotice(*notice), testing::IsEmpty()) << "after " << step;
        }
        DataManager::Instance()->diskFault = {};
    }
    // The prompts and windows that ask something are drawn over it.
    const auto drawnAt = [](std::string_view name) {
        // Tuples compare by their first member and then the second: a lower layer is below
        // whatever the orders are, and the order decides only within one layer. The quit prompt
        // must remain the last of the screens above, because it is still open when this looks for
        // it.
        const Ref<Canvas> canvas = Drive::Aim(name).object->GetComponentInParent<Canvas>();
        return std::tuple(canvas->GetSortingLayer(), canvas->SortingOrder());
    };
    EXPECT_LT(drawnAt("SaveTroubleBubble"), drawnAt("QuitDialog/Message"));
}

/// The screens open, bottom first, the windows on them, the lesson's step, whether a panel in sight keeps a place for
/// the notice's mark, and the words that show: what the notice keeps one place for. Its own words are no part of that.
std::string OpenScreens(const GameObject& notice) {
    std::string open;
    for (const Ref<SceneRoot>& root : SceneStack::Get().Roots()) open += root->Name() + ";";
    for (const Ref<BaseFrame>& frame : Scenes::FindAll<BaseFrame>()) {
        if (!frame->IsHiding()) open += frame->Owner()->Path() + ";";
    }
    for (const Ref<TutorialOverlay>& overlay : Scenes::FindAll<TutorialOverlay>()) {
        // The address tells one step from another, even where both show in the same windows.
        if (const TutorialData* step = overlay->CurrentStep()) open += fmt::format("step {};", fmt::ptr(step));
    }
    for (const Ref<NoticePlace>& place : Scenes::FindAll<NoticePlace>()) {
        const Vec2 middle =
            place->Owner()->GetComponentInParent<Canvas>()->WorldCamera()->WorldToScreen() * place->Owner()->Position();
        // A place counts only if its middle lies on the screen and the pointer router finds
        // nothing on top there. One that is covered or off the screen adds nothing.
        if (Rect{{0, 0}, Screen::Size()}.Contains(middle) && !PointerRouter::TopAt(middle))
            open += "the place kept for its mark;";
    }
    for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
        // Without leaving out the notice's own labels, a change of its form would pass for a
        // change of screen, and its move would go unnoticed.
        if (label->IsVisible() && !label->PlainText().empty() && !label->Owner()->IsWithin(notice))
            open += label->Owner()->Path() + ";";
    }
    return open;
}

TEST_F(Saving, TheNoticeOfAFailedSaveKeepsOnePlaceAScreenAndHidesNothingThatANewPlayerNeeds) {
    constexpr int Levels = 12;
    constexpr int LooksAMove = 3;
    const struct {
        const char* name;
        Platform::WindowSize size;
    } shapes[] = {{"16:9", {1334, 750}}, {"4:3", {1024, 768}}, {"21:9", {1750, 750}}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        Launch({.launch = {.offline = true}, .size = shape.size, .framesPerSecond = 30});
        Play("loaded");
        const Testing::ExpectedErrors errors("Permission denied");
        DataManager::Instance()->diskFault = Testing::RefusingSaveDisk(std::errc::permission_denied);
        PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
        // A set, so that the same thing hidden at several looks after the same move is reported
        // once. Messages of moves carry a running number and so stay apart.
        std::set<std::string> faults;
        std::optional<std::pair<std::string, Rect>> last;  // What was open at the last look, and where the notice was.
        int looks = 0, unseen = 0, hiding = 0, moves = 0;
        std::string did = "the start";
        // Ends at the twelfth win or after 4000 moves, whichever comes first, so that a player who
        // gets stuck fails the check of the wins below instead of playing on forever.
        for (int move = 0; Drive::LevelsWon().value_or(0) < Levels && move < 4000; ++move) {
            for (int look = 0; look < LooksAMove; ++look, ++looks) {
                Play("wait 0.1");
                const std::optional<Drive::Sighting> notice = Notice();
                const std::string open = OpenScreens(*Scenes::Find<SaveTroubleNotice>()->Owner());
                if (!notice) {
                    // Forgetting the last look lets the notice come back in another place without
                    // that counting as a move.
                    ++unseen, last.reset();
                    continue;
                }
                const std::vector<std::string> hidden = Testing::HiddenBy(
                    notice->rect, Testing::NeededInSight(*notice->object->GetComponentInParent<Canvas>()));
                hiding += !hidden.empty();
                for (const std::string& what : hidden)
                    faults.insert(fmt::format("after {}: the notice hides {}", did, what));
                // Only a shift of the rectangle's min corner by more than one pixel while the same
                // things are open is a move. From 20,20 to 20,21 the distance is 1 and passes; to
                // 21,21 it is about 1.41 and is reported.
                if (last && last->first == open && glm::distance(last->second.min, notice->rect.min) > 1)
                    faults.insert(fmt::format("after {}: the notice moves from {},{} ({}x{}) to {},{} ({}x{}), {}", did,
                                              last->second.min.x, last->second.min.y, last->second.Width(),
                                              last->second.Height(), notice->rect.min.x, notice->rect.min.y,
                                              notice->rect.Width(), notice->rect.Height(), ++moves));
                // Updated after a reported move as well, so that one jump is reported once and not
                // again at each later look.
                last = {open, notice->rect};
            }
            did = Drive::FollowOnce(*_driver);
        }
        EXPECT_GE(Drive::LevelsWon().value_or(0), Levels);
        EXPECT_THAT(faults, testing::IsEmpty())
            << "hides something at " << hiding << " and moves at " << moves << " of " << looks << " looks";
        // It waits for a screen to settle before it shows there, but shows most of the while.
        EXPECT_LT(unseen, looks / 5) << "of " << looks << " looks";
        DataManager::Instance()->diskFault = {};
    }
}

TEST_F(Saving, QuittingWhileTheSaveDiskHangsEndsWithinSecondsAndLeavesAWholeSave) {
    Launch({.launch = {.offline = true}});
    Play("wait 15");
    PlayerDataController::Get().EarnCoins(75);
    PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
    // Lets the first save reach the disk before the file is read for comparison.
    Play("wait 0.1");
    const std::string before = ReadFile(SaveFile());

    Testing::HangingSaveDisk disk(60s);
    DataManager::Instance()->diskFault = disk.Fault();
    PlayerDataController::Get().EarnCoins(20);
    PlayerDataController::Get().Save(SaveDataType::SoftData);
    const auto start = std::chrono::steady_clock::now();
    // An orderly quit this time, without Ending::Kill, while the save of the 20 further coins
    // hangs.
    _driver->Restart();
    // Far below the 60 seconds for which the disk hangs, so a quit that waited for the disk to
    // answer would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    // The file must be the earlier save byte for byte: the hanging one may be lost, but may not
    // leave a part of itself behind.
    EXPECT_EQ(ReadFile(SaveFile()), before);
}

TEST_F(Saving, ASaveInPlayLeavesTheDiskToAnotherThreadWhereANewerSaveReplacesOneThatWaits) {
    Launch({.launch = {.offline = true}});
    Play("wait 15");
    const int coins = PlayerDataController::Get().Coins();
    const auto game = std::this_thread::get_id();
    // Shared and atomic, because the function below keeps copies of these pointers and is called
    // from the thread that does the disk's work, while the test reads the counts.
    const auto onGamesThread = std::make_shared<std::atomic<int>>(0);
    const auto writes = std::make_shared<std::atomic<int>>(0);
    Testing::HangingSaveDisk disk(10s);
    DataManager::Instance()->diskFault = [=, hang = disk.Fault()](const fs::path& path, SaveJob::Operation operation) {
        if (std::this_thread::get_id() == game) ++*onGamesThread;
        // Only writes to a file with the save's own name are counted, and before the hang, so a
        // write counts as soon as it begins.
        if (path.filename() == SaveFile().filename() && operation == SaveJob::Operation::Write) ++*writes;
        hang(path, operation);
    };
    // The first is under way while the others come.
    for (int save = 0; save < 3; ++save) {
        PlayerDataController::Get().EarnCoins(1);
        const auto start = std::chrono::steady_clock::now();
        PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
        // Real time, and well under the 10 seconds of the hang: a save that waited for the disk
        // would show here.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
        Play("wait 0.1");
    }
    disk.LetGo();
    // Waits in real time for the other thread, for 10 seconds at most, so that a write that never
    // comes fails the count below and does not hang the test.
    for (const auto end = std::chrono::steady_clock::now() + 10s;
         writes->load() < 2 && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(10ms);
    Play("wait 1");
    EXPECT_EQ(onGamesThread->load(), 0);
    // Three saves make two writes. The first is held up by the disk, the second waits behind it,
    // and the third takes the second's place.
    EXPECT_EQ(writes->load(), 2);
    // The save that was replaced loses nothing, as the one after it holds its coin too.
    EXPECT_EQ(CoinsAfterAKill(), coins + 3);
}

}  // namespace
}  // namespace Fizzwick2
