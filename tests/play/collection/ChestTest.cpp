/*
 * Opens reward chests on their screen and checks what is shown, what is credited and how the
 * screen closes. Most tests load the screen over a running game and tap through it, with a promise
 * that tells when it has closed. One queues its chests with the player instead and kills the game
 * in between, and one builds the summary alone from made-up results.
 */
#include "engine/scene/Prefab.h"
#include "play/collection/CollectionFixture.h"
#include "screens/collection/chests/ChestOpenSummaryFrame.h"
#include "screens/collection/chests/ChestRewardData.h"
#include "screens/collection/patrons/PatronInfoItem.h"
#include "screens/player/PlayerScreenSignals.h"

namespace Fizzwick2 {
namespace {

class Chests : public Testing::CollectionFixture {
protected:
    // Queues the chests in the order given and returns once the first invites a tap, so that a
    // test's next tap falls on a chest that is ready.
    void Open(std::initializer_list<ChestType> types) {
        std::vector<ChestRewardQueueItem> chests;
        for (const ChestType type : types) chests.emplace_back(type, ChestRewardType::LevelReward);
        SceneBehaviour::LoadScenePromise(SceneType::ChestOpenUI, ChestRewardData(chests, _closed));
        Play("until \"Tap to open\"");
    }

    static int Cards() { return CountIn<ChestDrawItem>("ChestOpenUI"); }

    // Handed to the screen when it is loaded. It is pending until the screen has closed, which
    // ends the tapping and shows that the opener may go on.
    Deferred _closed;
};

TEST_F(Chests, PlayOneAfterAnotherAndCloseOnceHoweverFastTheTapsCome) {
    const auto finished = Record<ChestSequenceFinished>();
    const int coinsBefore = Player().Coins();
    Open({ChestType::Wooden, ChestType::Silver, ChestType::Gold});
    const int coins = Player().Coins();
    // The least that the three chests hold together, 590 coins, is credited on opening, before the
    // first tap.
    EXPECT_GE(coins - coinsBefore, 30 + 160 + 400);

    std::vector<std::string> staged;
    // The limit of 600 taps keeps a screen that never closes from holding up the test.
    for (int tap = 0; tap < 600 && _closed.IsPending(); ++tap) {
        if (Sees("Invitation")) staged.push_back(TextOf("Invitation/Title"));
        Play("tap Vault");
    }
    // One entry for each look that finds an invitation, so a chest staged twice, or one left
    // standing after a tap, would fail as well.
    EXPECT_THAT(staged, testing::ElementsAre("Wooden Chest", "Silver Chest", "Gold Chest"));
    Play("wait 1");
    EXPECT_FALSE(IsLoaded("ChestOpenUI"));
    EXPECT_TRUE(IsLoaded("Map"));
    EXPECT_EQ(finished->size(), 1);
    // Tapping only reveals what was credited at the start, so the coins may not have changed
    // since.
    EXPECT_EQ(Player().Coins(), coins);
}

TEST_F(Chests, ATapInTheShakeRevealsOneRewardOnly) {
    Open({ChestType::Gold});
    Play("tap Vault; wait 1");
    ASSERT_EQ(Cards(), 0);
    // This tap falls while the chest opened by the first still shakes, when no card is out yet.
    // Both taps together may bring out one card, not two.
    Play("tap Vault; wait 3");
    EXPECT_EQ(Cards(), 1);
}

TEST_F(Chests, TheBarOfAPatronAtTheTopLevelIsFull) {
    // Raised before the chest is opened, so that whichever patron its tokens go to is at the top
    // level.
    for (const auto& key : Patrons().GetUnlockedPatrons()) Patrons().PatronLevelUp(key, 9);
    Open({ChestType::Wooden});
    // Goes on one reward at a time and stops at the first that shows tokens, since their place in
    // the order is not fixed here.
    for (int reward = 0; reward < 3 && !Sees("Tally/Tokens"); ++reward) Play("back; wait 3");
    EXPECT_EQ(TextOf("Tally/Tokens/Text"), "Maxed");
    EXPECT_EQ(Drive::Aim("Tally/Tokens").object->GetComponent<ProgressGroup>()->Progress(), 1);
}

TEST_F(Chests, AnEmptyListClosesTheScreenAndLetsTheOpenerGoOn) {
    SceneBehaviour::LoadScenePromise(SceneType::ChestOpenUI, ChestRewardData({}, _closed));
    Play("wait 1");
    EXPECT_FALSE(_closed.IsPending());
    EXPECT_FALSE(IsLoaded("ChestOpenUI"));
}

TEST_F(Chests, AKillInTheMiddleLosesNothingAndGrantsNothingTwice) {
    Player().QueueChestReward(ChestReward({{ChestType::Gold, 1}, {ChestType::Silver, 1}}),
                              ChestRewardType::LevelReward);
    Player().Save(SaveDataType::AlwaysLocal);
    KillAndRestart();
    // Only the first of the two chests is tapped, so the kill below comes with the second
    // unopened.
    Play("until Vault; wait 1; tap Vault; wait 2");
    const auto owned = [] { return std::array{Player().Coins(), Player().Premium(), TotalTokens()}; };
    const auto credited = owned();
    ASSERT_GT(TotalTokens(), 0);
    KillAndRestart();
    // Equal amounts mean that both chests had been credited in full before the kill, and that
    // neither is credited again.
    EXPECT_EQ(owned(), credited);
    EXPECT_FALSE(Player().HasChestRewardQueued());
}

TEST_F(Chests, TheSummaryGridHasACellOfTheRightKindForEachReward) {
    const auto frame = Instantiate<ChestOpenSummaryFrame>(Assets::Load<Prefab>("collection/chest_summary"));
    frame->Show();
    frame->GetComponentInChildren<ChestOpenStartFrame>()->SetChestType(ChestType::Gold);
    frame->ShowResults(CreateDrawList({.coins = 77, .premium = 3, .tokenResults = {{.key = "bart", .tokens = 4}}}));
    Play("wait 1");
    // Coins and premium make two resource cells, and the one token result makes one patron cell.
    EXPECT_EQ(frame->GetComponentsInChildren<ResourceDrawItem>().size(), 2);
    EXPECT_EQ(frame->GetComponentsInChildren<PatronInfoItem>().size(), 1);
    EXPECT_TRUE(Sees("\"77\"") && Sees("\"Bart\"") && Sees("\"Gold\""));
}

}  // namespace
}  // namespace Fizzwick2
