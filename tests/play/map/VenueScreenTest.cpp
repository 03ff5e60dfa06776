/*
 * Plays the venue window over the map: its level, shop, quest and furnishing tabs, the purchases
 * made there, and the timed boosts. Tests set up coins, levels, stock or boost dates through the
 * controllers first, then open an item and compare the texts on screen with the saved state. Boost
 * tests take their time from TimeCheatPreventionController, the same clock they use to place the
 * start of a boost.
 */
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/stats/StatsDataController.h"
#include "guidance/TutorialSignals.h"
#include "online/TimeCheatPreventionController.h"
#include "play/map/MapFixture.h"
#include "screens/map/shop/ShopInfoUI.h"
#include "screens/market/MarketSignals.h"

namespace Fizzwick2 {
namespace {

class VenueScreen : public Testing::MapFixture {};

TEST_F(VenueScreen, ALockedLevelSaysWhatOpensItUntilPressedAgain) {
    Arrive("map:1:3");
    OpenTab("LevelsTab");
    Play("tap LevelCell/Lock; wait 0.3");
    EXPECT_EQ(TextOf("LevelCell/Tooltip"), "Complete level 3 first.");
    Play("tap LevelCell/Lock; wait 0.3");
    EXPECT_FALSE(Sees("LevelCell/Tooltip"));
    ScrollTo("Endless");
    Play("tap Classic; wait 0.3");
    EXPECT_EQ(TextOf("Modes/Tooltip"), "Complete level 40 first.");
    // Each mode has its own bubble: pressing the other while one is open shows the other's at once.
    Play("tap Endless; wait 0.3");
    EXPECT_FALSE(Sees("Modes/Tooltip"));
    EXPECT_EQ(TextOf("Modes/EndlessTooltip"), "Complete level 40 first.");
    Play("tap Endless; wait 0.3");
    EXPECT_FALSE(Sees("Modes/EndlessTooltip"));
}

TEST_F(VenueScreen, EachTabKeepsItsPlaceUntilTheVenueIsOpenedAgain) {
    Arrive();
    OpenTab("ShopTab");
    ScrollTo("double_bottle");
    // Changing tabs keeps the scroll position, so double_bottle must show again without scrolling.
    // Closing and reopening the venue resets it, which brings single_tabletop back into view.
    Play("tap QuestsTab; until \"First Regulars\" 0; tap ShopTab; until double_bottle 0; back; wait 1");
    OpenTab("ShopTab");
    EXPECT_TRUE(Sees("single_tabletop"));
}

TEST_F(VenueScreen, APurchaseIsPaidOnceAndMovesTheProgressAndTheRecommendationOn) {
    Arrive("map:1:2");
    // Spends all but 30 coins. The item costs 40, so the refused purchase has to report 10 missing
    // and leave the level at 1.
    Player().SpendCoins(Player().Coins() - 30);
    int missing = 0;
    On<LoadNeedMoreCoinsSignal>([&](const LoadNeedMoreCoinsSignal& need) { missing = need.coinsNeeded; });
    OpenItem("ShopTab", "single_tabletop");
    EXPECT_TRUE(Sees("single_tabletop/Recommended"));
    EXPECT_EQ(TextOf("ShopTab/Progress"), "9/75");
    Play("tap Buy; wait 0.6; back; wait 0.6");
    EXPECT_EQ(missing, 10);
    EXPECT_EQ(Venues().GetShopItemLevel(0, "single_tabletop"), 1);

    Player().EarnCoins(1000);
    // The point is taken once, before the first tap, so the second tap lands on the same spot
    // whatever the purchase has put there.
    const Vec2 buy = Drive::Aim("Buy").rect.Center();
    _driver->Tap(buy);
    _driver->Tap(buy);
    Play("wait 2.2");
    EXPECT_EQ(TextOf("UpgradeCard/Attribute1/Next"), "2");
    // 30 + 1000 - 40 = 990: one of the two taps has paid. A second payment would have lowered the
    // purse further.
    EXPECT_EQ(Player().Coins(), 990);
    Play("back; wait 0.6; back; wait 0.3");
    EXPECT_EQ(TextOf("ShopTab/Progress"), "10/75");
    EXPECT_FALSE(Sees("single_tabletop/Recommended"));
    EXPECT_TRUE(Sees("red_tub/Recommended"));
}

TEST_F(VenueScreen, TheTutorialMakesOnePurchaseFreeAndItsClosingFreesTheBackKey) {
    Arrive("map:1:2");
    Player().EarnCoins(2000);
    const int coins = Player().Coins();
    OpenItem("ShopTab", "single_tabletop");
    // The message covers a single purchase. The first tap raises the item to level 2 for nothing,
    // the second to level 3 at its normal price.
    MessageBroker::Publish<TutorialMakeShopItemFree>();
    Play("tap Buy; wait 0.6; back");
    EXPECT_EQ(Player().Coins(), coins);
    Play("tap Buy; wait 0.6");
    EXPECT_EQ(Venues().GetShopItemLevel(0, "single_tabletop"), 3);
    EXPECT_LT(Player().Coins(), coins);

    MessageBroker::Publish<TutorialCloseVenueUI>();
    // The quit dialog answers the back key when no window claims it, so its appearance shows that
    // the venue closed by message has let go of the key.
    Play("wait 1; until CoinCounter 0; back; until QuitDialog 1");
}

TEST_F(VenueScreen, TheCountdownEndsWithTheBoostEvenAtExactlyNoTimeLeft) {
    Arrive();
    OpenItem("FurnishingsTab", "coins");
    // Leaves the given number of seconds on the boost by dating its start eight hours back, less
    // those seconds: with 2, it began 7:59:58 ago. Repeated refreshes check that updating the
    // display again changes nothing.
    const auto leave = [](int seconds) {
        const DateTime start = TimeCheatPreventionController::Get().GetAdjustedTime() + TimeSpan(-8, 0, seconds);
        Venues().SetLastBoostDateForCollector(0, CollectorType::Coins, start, Constants::BoostType::Free);
        for (int refresh = 0; refresh < 3; ++refresh) MessageBroker::Publish<UpdateResourceEvent>();
    };
    leave(2);
    EXPECT_TRUE(Sees("BoostStatus"));
    Play("gone BoostStatus 3.1; until ShopWindow/Boost 0");

    // Moves the clock on to a whole second; 0.3 seconds into one, it passes 0.7. Without a
    // fraction in the start date, the time left can be exactly zero ticks, which the assertion
    // below insists on.
    _driver->PassTime(
        TimeSpan::FromTicks(TimeSpan::TicksPerSecond -
                            TimeCheatPreventionController::Get().GetAdjustedTime().Ticks() % TimeSpan::TicksPerSecond));
    leave(0);
    ASSERT_EQ(Venues().BoostTimeLeft(0, CollectorType::Coins).Ticks(), 0);
    EXPECT_FALSE(Sees("BoostStatus"));
}

TEST_F(VenueScreen, TheUpgradeCardOfABoostedCollectorShowsTheLevelsOwnValues) {
    Arrive();
    const auto& furnishings = Venues().VenueDataForIndex(0)->furnishings;
    // Level 2 yields 30/h by itself and 60/h while boosted. The shop window shows the boosted
    // rate, but the card must compare the plain values, 30/h and 50/h.
    Venues().SetFurnishingLevel({0, furnishings.SaveIndexForKey("coins")}, 2);
    Venues().SetLastBoostDateForCollector(
        0, CollectorType::Coins, TimeCheatPreventionController::Get().GetAdjustedTime(), Constants::BoostType::Free);
    Player().EarnCoins(1000);
    OpenItem("FurnishingsTab", "coins");
    EXPECT_EQ(TextOf("ShopWindow/Attribute1/Current"), "60/h");
    Play("tap Buy; wait 2.2");
    EXPECT_EQ(TextOf("UpgradeCard/Attribute1/Current"), "30/h");
    EXPECT_EQ(TextOf("UpgradeCard/Attribute1/Next"), "50/h");
    EXPECT_FALSE(Sees("UpgradeCard/Attribute1/Boosted"));
    EXPECT_TRUE(Sees("UpgradeCard/Plate/Boosted"));
}

TEST_F(VenueScreen, AVideoBoostsForEightHours) {
    Arrive();
    OpenItem("FurnishingsTab", "coins");
    const int gems = Player().Premium();
    Play("tap ShopWindow/Boost; wait 0.4; tap WatchAd; until BoostStatus 15");
    // The countdown may already have moved on when it is read, so both the full eight hours and
    // the first minute below them are accepted.
    EXPECT_THAT(TextOf("BoostStatus"), testing::AnyOf(testing::StartsWith("7:59:"), "8:00:00"));
    EXPECT_EQ(Player().Premium(), gems);
}

TEST_F(VenueScreen, ARestockStopsAtTheCapacity) {
    Arrive();
    // Stock is added first so that there is enough to use up; the next line then leaves exactly
    // 17. With a capacity of 20, the restock offers 3 and costs 3 gems.
    Venues().EarnAppetizersForVenue(0, 20);
    Venues().UseAppetizersForVenue(0, Venues().AppetizersForVenue(0) - 17);
    const int gems = Player().Premium();
    OpenItem("ShopTab", "berries");
    EXPECT_EQ(TextOf("Restock/Quantity"), "(+3)");
    Play("tap Restock");
    EXPECT_EQ(TextOf("ShopWindow/Stock"), "20 / 20");
    EXPECT_EQ(Player().Premium(), gems - 3);
    EXPECT_FALSE(Sees("Restock"));
}

TEST_F(VenueScreen, EveryItemHasItsPicturesItsPlateAndItsAttributesLooks) {
    Arrive();
    for (const int venue : {0, 1}) {
        for (const auto type : {ShopPurchaseType::ShopItem, ShopPurchaseType::Furnishing}) {
            for (const ShopEntry& entry : ShopEntry::All(*Venues().VenueDataForIndex(venue), type)) {
                // The set drops duplicates and already holds an empty sprite. It reaches five
                // entries only if the three pictures and the plate all differ and none of them is
                // empty.
                const std::set pictures{entry.Picture(1), entry.Picture(2), entry.Picture(3), entry.Plate(),
                                        Asset<Sprite>()};
                EXPECT_EQ(pictures.size(), 5) << entry.Data().itemKey;
                EXPECT_THAT(entry.Attributes().size(), testing::AnyOf(1, 2, 3)) << entry.Data().itemKey;
            }
        }
    }
}

}  // namespace
}  // namespace Fizzwick2
