/*
 * Plays the patron collection and its parties by scripted taps, and checks what the screen shows,
 * what the player and patron controllers hold, and which signals were published. Each test starts
 * with the collection opened from the map, and the party tests go on from there with extra
 * resources. Signals are recorded only from the moment of asking, so a recorder has to come before
 * the taps it is to hear.
 */
#include "guidance/TutorialSignals.h"
#include "play/collection/CollectionFixture.h"
#include "screens/collection/CollectionSignals.h"
#include "screens/collection/parties/PatronPartyResultItem.h"
#include "screens/collection/parties/PatronPartyVisual.h"
#include "screens/collection/patrons/PatronInfoItem.h"
#include "screens/map/MapSignals.h"
#include "screens/market/MarketSignals.h"
#include "ui/scroller/QuillGridScroller.h"

namespace Fizzwick2 {
namespace {

using testing::ElementsAre;

class PatronScreen : public Testing::CollectionFixture {
protected:
    void SetUp() override {
        CollectionFixture::SetUp();
        Play("tap MapButtonsUI/Patrons; until Host; wait 0.5");
    }

    static Ref<QuillGridScroller> Grid() {
        return SceneRoot::Of("PatronUI")->GetComponentInChildren<QuillGridScroller>();
    }
    // The index counts the fillers and the separator too: with ten known patrons, cells 11 to 13
    // are Empty, Separator and poe.
    static std::string CellName(int index) { return Grid()->ItemForIndex(index)->Name(); }
    static int LevelOf(const std::string& key) { return Patrons().GetPatronLevelInfo(key).patronLevel; }
};

TEST_F(PatronScreen, ListsTheKnownThenTheLockedAndSortsOnlyTheKnown) {
    EXPECT_TRUE(Sees("\"Patrons (9/11)\""));
    EXPECT_EQ(CellName(1), "bart");
    Play("tap Sort");
    EXPECT_EQ(CellName(1), "lynn");

    // The unlock goes straight to the data, so the test leaves for the parties and returns before
    // it reads the list. Bart is first again then, although the sort had put lynn there.
    Patrons().UnlockPatronWithSaveKey("poll");
    Play("tap Host; until Potluck; wait 0.5; back; wait 1");
    EXPECT_TRUE(Sees("\"Patrons (10/11)\""));
    EXPECT_EQ(CellName(1), "bart");

    Grid()->JumpToLineIndex(4);
    std::vector<std::string> tail;
    for (int index = 11; index < Grid()->CellCount(); ++index) tail.push_back(CellName(index));
    EXPECT_THAT(tail, ElementsAre("Empty", "Separator", "poe", "Empty", "Empty", "Empty"));
    Play("tap poe; until \"Complete challenge 2 in Davezize.\"");
    // Poe stays locked, but the hint now speaks of parties in place of a challenge. The signal
    // tells the open list of the change made in the data.
    Patrons().SetPatronGachable("poe");
    MessageBroker::Publish(UpdatePatronInfo{});
    Play("wait 0.3; tap poe; until \"Throw a party, and they might just turn up.\"");
}

TEST_F(PatronScreen, AProfileOfThisFarHasOpenedBartsCardAndHoldsNoMoreManaThanItCan) {
    EXPECT_FALSE(Sees("bart/New"));
    EXPECT_TRUE(Sees("nobu/New"));
    EXPECT_EQ(Player().Mana(), Player().GetMaxManaCapacity());

    const auto refreshes = Record<RefreshPatronNotif>();
    Play("tap nobu; wait 0.5; back; wait 0.6");
    EXPECT_FALSE(Sees("nobu/New"));
    Play("back; wait 1");
    // Nobu's card was opened for the first time, and the whole visit gives one refresh. The
    // level-up test below opens a card already seen and expects none.
    EXPECT_EQ(refreshes->size(), 1);
}

TEST_F(PatronScreen, GreysTheCardsOfThoseNotYetMetAndOnlyThose) {
    // Scrolling hands the cards of the known to the locked and back.
    for (const int line : {3, 0, 3}) {
        Grid()->JumpToLineIndex(line);
        Play("wait 0.3");
        for (const auto& cell : SceneRoot::Of("PatronUI")->GetComponentsInChildren<PatronInfoItem>()) {
            // Level 0 stands for a patron not yet met. The comparison works both ways, so a known
            // card left grey fails just as a locked one in colour does.
            const bool isMet = LevelOf(cell->Name()) > 0;
            for (const char* picture : {"Card/Window/Portrait", "Card/Window/Container", "Card/Frame"})
                EXPECT_EQ(IsGreyed(*cell->Owner(), picture), !isMet) << cell->Name() << " " << picture;
        }
    }
}

TEST_F(PatronScreen, RaisesAPatronToTheTopLevelAndStillClosesByTheBackKey) {
    const auto shortfalls = Record<LoadNeedMoreCoinsSignal>();
    const auto refreshes = Record<RefreshPatronNotif>();
    // Spending everything first makes the balance exactly 3800, which the nine level-ups to 10 use
    // up. They also take 450 of the 455 tokens, so the 0 coins and 5 tokens at the end show that
    // the charges add up.
    Player().SpendCoins(Player().Coins());
    Player().EarnCoins(3800);
    Play("tap bart; wait 0.5; tap LevelUp");
    EXPECT_EQ(LevelOf("bart"), 1) << "without tokens";

    Patrons().EarnPatronTokens("bart", 455);
    for (int level = 2; level <= 10; ++level) {
        Play("tap LevelUp; wait 1.7");
        EXPECT_EQ(TextOf("PatronLevelUp/Level"), std::to_string(level));
        // Even levels are closed by the back key and odd ones by the button; after either, LevelUp
        // must be within reach for the next round.
        Play(level % 2 == 0 ? "back; wait 0.6" : "tap Continue; wait 0.4");
    }
    EXPECT_EQ(Player().Coins(), 0);
    EXPECT_EQ(TotalTokens(), 5);
    EXPECT_TRUE(shortfalls->empty());
    EXPECT_EQ(TextOf("PatronDetails/Caption"), "Maxed");
    EXPECT_FALSE(Sees("PatronDetails/LevelUp") || Sees("Upgrade"));

    Player().EarnCoins(1);  // Must not leave the frame thinking that it is still opening.
    Play("back; wait 0.6");
    EXPECT_FALSE(Sees("PatronDetails"));
    Play("back; wait 1");
    EXPECT_FALSE(IsLoaded("PatronUI"));
    EXPECT_TRUE(refreshes->empty()) << "Bart's card was opened in the lessons";
}

// A missing text or picture is logged, which fails the test.
TEST_F(PatronScreen, EveryoneHasTheirDetailsAndOnlyALegendAnAbility) {
    for (const PatronData* patron : Patrons().PatronDataList().AvailablePatrons()) {
        MessageBroker::Publish(ShowPatronInfo{patron->saveKey});
        Play("wait 0.5; look");
        EXPECT_EQ(Sees("PatronDetails/Skill"), patron->rarity == PatronRarity::Legendary) << patron->saveKey;
    }
}

TEST_F(PatronScreen, TheTutorialPaysForOneLevelAndTheNextAsksForCoins) {
    const auto shortfalls = Record<LoadNeedMoreCoinsSignal>();
    Player().SpendCoins(Player().Coins());
    Play("tap bart; wait 0.5");
    MessageBroker::Publish(TutorialGiveBartTokens{});
    MessageBroker::Publish(TutorialMakePatronLevelUpFree{});
    EXPECT_EQ(TextOf("PatronDetails/Tokens/Text"), "0/10");
    Play("tap LevelUp; wait 2; tap Continue; wait 0.5");
    EXPECT_EQ(LevelOf("bart"), 2);

    // The gift counts once. Tokens are given again so that coins are what is lacking, and with a
    // balance of 0 the 80 asked for is the whole price.
    Patrons().EarnPatronTokens("bart", 15);
    Play("tap LevelUp");
    EXPECT_EQ(LevelOf("bart"), 2);
    ASSERT_EQ(shortfalls->size(), 1);
    EXPECT_EQ(shortfalls->front().coinsNeeded, 80);
}

class Parties : public PatronScreen {
protected:
    void SetUp() override {
        PatronScreen::SetUp();
        // The credit has to cover all the parties of one test: the four together cost 300 coins
        // and 55 gems.
        Player().EarnResources({1000, 100, 0});
        Play("tap Host; until Potluck; wait 0.5");
    }

    // Needs the list of parties on the screen, and returns with the reveal running, once Skip is
    // there.
    void Buy(const std::string& party) { Play("tap " + party + "; wait 0.5; tap Buy; until Skip 10; wait 0.1"); }
    static int SummaryCards() { return CountIn<PatronPartyResultItem>("PatronPartyUI"); }
};

TEST_F(Parties, EachIsPaidForAndCanBeTappedThroughSkippedOrBackedOutOf) {
    struct Case {
        std::string party;
        int coins, gems, guests;
        std::string input;
    };
    for (const Case& each :
         {Case{"Potluck", 0, 0, 2, "wait 4; tap Controls/Next"}, Case{"Shindig", 300, 0, 4, "wait 0.6; back"},
          Case{"Banquet", 0, 15, 6, "tap Controls/Next; wait 1.2; tap Skip"},
          Case{"Gala", 0, 40, 10, "tap Controls/Next"}}) {
        SCOPED_TRACE(each.party);
        const int coins = Player().Coins();
        const int gems = Player().Premium();
        Buy(each.party);
        EXPECT_EQ(coins - Player().Coins(), each.coins);
        EXPECT_EQ(gems - Player().Premium(), each.gems);
        EXPECT_EQ(CountIn<PatronPartyVisual>("PatronPartyUI"), each.guests);

        // The limit of 50 steps keeps a reveal that never ends from holding the test forever.
        for (int step = 0; step < 50 && Sees("Skip"); ++step) Play(each.input + "; wait 0.05");
        Play("back");  // Too early to do anything.
        Play("until TapAnywhere");
        EXPECT_EQ(SummaryCards(), each.guests);
        Play(each.input.ends_with("back") ? "wait 0.6; back" : "tap TapAnywhere");
        Play("wait 0.6; back; wait 0.5");
    }
    EXPECT_EQ(TextOf("Potluck/Remaining"), "(Left today: 4)");
}

TEST_F(Parties, OneThatCannotBePaidForTakesNothing) {
    const auto shortfalls = Record<LoadNeedMoreGemsSignal>();
    // Leaves exactly 25 gems. Gala costs 40, so the signal has to name the missing 15, not the
    // price.
    Player().SpendPremium(Player().Premium() - 25);
    Play("tap Gala; wait 0.5; tap Buy");
    ASSERT_EQ(shortfalls->size(), 1);
    EXPECT_EQ(shortfalls->front().gemsNeeded, 15);
    EXPECT_EQ(Player().Premium(), 25);
    EXPECT_EQ(TotalTokens(), 0);
}

TEST_F(Parties, OnlyTheFirstAfterTheTutorialsGiftIsFree) {
    const int coins = Player().Coins();
    MessageBroker::Publish(TutorialMakeNextShindigFree{});
    Buy("Shindig");
    EXPECT_EQ(Player().Coins(), coins);
    EXPECT_EQ(LevelOf("aeon"), 1);

    Play("tap Skip; until TapAnywhere; tap TapAnywhere; wait 0.5");
    EXPECT_FALSE(Sees("Free"));
    Play("tap Buy");
    EXPECT_EQ(Player().Coins(), coins - 300);

    // A second reveal has just begun, so the signal has to close both screens from the middle of a
    // party.
    MessageBroker::Publish(TutorialClosePatronUI{});
    Play("wait 1");
    EXPECT_FALSE(IsLoaded("PatronPartyUI") || IsLoaded("PatronUI"));
    EXPECT_TRUE(SceneRoot::Of("Map")->IsOnTop());
}

TEST_F(Parties, ARepeatedGuestComesTwiceTheRarestComesLastAndATopLevelBarIsFull) {
    Player().SaveData().LevelUpPatron("bart", 9);
    Patrons().EarnPatronTokens("aeon", 14);
    Play("tap Shindig; wait 0.5");
    const PatronDrawResult bart{.key = "bart", .tokens = 3};
    // The result is only shown, not credited: Aeon's bar reads 14/10, from the 14 tokens given
    // above. The guests go in as bart, aeon, bart and have to come out with aeon last.
    MessageBroker::Publish(ShowPartyResult{PatronPartyType::Shindig, {bart, {.key = "aeon", .tokens = 6}, bart}});

    std::vector<std::string> revealed;
    for (int guest = 0; guest < 3; ++guest) {
        Play("wait 0.1; tap Controls/Next; until Who 5; wait 2");
        revealed.push_back(TextOf("Who/Name") + " " + TextOf("Gift/Text"));
    }
    EXPECT_THAT(revealed, ElementsAre("Bart Maxed", "Bart Maxed", "Aeon 14/10"));
    Play("tap Controls/Next; until TapAnywhere");
    EXPECT_EQ(SummaryCards(), 3);
}

TEST_F(Parties, AKillInTheMiddleKeepsBothThePaymentAndTheGuests) {
    Buy("Gala");
    Play("tap Controls/Next; wait 1.2");
    // Asks the controllers anew at each call, so the second reading comes from the restarted game.
    const auto owned = [] { return std::tuple{Player().Premium(), TotalTokens(), Patrons().GetUnlockedPatrons()}; };
    const auto credited = owned();
    ASSERT_GT(TotalTokens(), 0);
    KillAndRestart();
    EXPECT_EQ(owned(), credited);
}

}  // namespace
}  // namespace Fizzwick2
