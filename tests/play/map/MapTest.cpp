/*
 * Checks the map itself: building a furnishing, the collectors that fill while the player is away,
 * the ways into the level details and the buttons that slide. Time away is simulated by suspending
 * the game, moving the clock and resuming, so hours pass in moments. Sums are worked out from the
 * hourly rate and the minutes passed.
 */
#include "engine/core/Time.h"
#include "framework/NavigationSignals.h"
#include "play/map/MapFixture.h"
#include "screens/level/LevelScreenSignals.h"
#include "screens/map/MapSignals.h"

namespace Fizzwick2 {
namespace {

class Map : public Testing::MapFixture {
protected:
    static Asset<Sprite> PictureOf(const std::string& furnishing) {
        return Drive::Aim("Davezize/" + furnishing + "/Picture").object->GetComponent<Image>()->GetSprite();
    }
    static bool IsActive(const std::string& path) {
        // Gives false for a part that is missing as well as for one switched off, itself or
        // through a parent.
        const auto part = SceneRoot::Of("Map")->Owner()->Find("World/Davezize/" + path);
        return part && part->IsActiveInHierarchy();
    }
    /// Leaves the game and comes back when that much time has passed.
    void ComeBackAfter(TimeSpan span) {
        Play("suspend");
        _driver->PassTime(span);
        Play("resume; wait 1");
    }
};

TEST_F(Map, AFurnishingIsBuiltOnceWhenTheVenueScreenCloses) {
    Arrive("map:1:8");
    Player().EarnCoins(1000);
    const auto before = PictureOf("Signage");
    OpenItem("FurnishingsTab", "signage");
    Play("tap Buy; wait 1.3; tap UpgradeCard/Continue; wait 0.2; tap ShopWindow/Close; wait 0.3");
    // The purchase alone builds nothing on the map; closing the venue screen starts it.
    EXPECT_FALSE(IsActive("Construction"));
    Play("tap CloseVenue");
    EXPECT_TRUE(IsActive("Construction"));
    Play("wait 3");
    EXPECT_NE(PictureOf("Signage"), before);

    Play("tap OpenVenue; wait 0.4; back");
    EXPECT_FALSE(IsActive("Construction"));
}

TEST_F(Map, ACollectorFillsOverHoursIsBoostedAndClaimed) {
    Arrive();  // The well makes 30 coins an hour.
    ComeBackAfter(TimeSpan::FromMinutes(19));
    EXPECT_TRUE(Sees("Davezize/CoinBubble/Boost"));
    // With the 19 minutes before, this makes two hours, or 60 coins at 30 an hour.
    ComeBackAfter(TimeSpan::FromMinutes(101));
    int coins = Player().Coins();
    Play("tap Davezize/CoinBubble/Collect; wait 0.5");
    EXPECT_EQ(Player().Coins(), coins + 60);

    const int gems = Player().Premium();
    Play(
        "tap Davezize/CoinBubble/Boost; wait 0.4; tap FurnishingsTab; tap coins; wait 0.4; tap ShopWindow/Boost; wait "
        "0.4");
    EXPECT_EQ(TextOf("BoostWindow/Boosted/Amount"), "60 an hour");
    Play("tap PayGems; wait 1.5");
    EXPECT_EQ(Player().Premium(), gems - 4);
    EXPECT_THAT(TextOf("BoostStatus"), testing::StartsWith("23:59:"));
    EXPECT_EQ(TextOf("ShopWindow/Attribute1/Current"), "60/h");

    // The boost window, which hid by itself, does not swallow the key.
    Play("back; wait 0.6; back; wait 1");
    EXPECT_TRUE(IsActive("Coins/Collector/Boosted"));
    EXPECT_FALSE(Sees("Davezize/CoinBubble/Boost") || Sees("Davezize/CoinBubble/Collect"));

    // Boosted, the well makes a coin a minute, so 585 seconds give 9.75 coins and the bubble is
    // still away. It has to come within the next 15 seconds, at about 10 coins, even with the
    // game's time scale at 0.
    ComeBackAfter(TimeSpan::FromSeconds(585));
    EXPECT_FALSE(Sees("Davezize/CoinBubble/Collect"));
    Time::SetScale(0);
    Play("until Davezize/CoinBubble/Collect 15");
    Time::SetScale(1);

    // About 10 minutes have gathered already, so 111 more make 121 coins, give or take one for the
    // seconds spent playing.
    ComeBackAfter(TimeSpan::FromMinutes(111));
    coins = Player().Coins();
    Play("tap Davezize/CoinBubble/Collect");
    EXPECT_NEAR(Player().Coins(), coins + 121, 1);

    const int berries = Venues().AppetizersForVenue(0);
    Play("tap Davezize/AppetizerBubble/Collect");
    EXPECT_EQ(Venues().AppetizersForVenue(0), berries + 4);
    EXPECT_TRUE(IsActive("Harvest"));

    // With the two hours since the purchase this passes the boost's 24.
    ComeBackAfter(TimeSpan::FromHours(23));
    Play("wait 1");
    EXPECT_FALSE(IsActive("Coins/Collector/Boosted"));
}

TEST_F(Map, ADoubleTapAsksForTheLevelDetailsOnce) {
    Arrive();
    std::vector<int> asked;
    On<LoadLevelDetails>([&](const LoadLevelDetails& details) { asked.push_back(details.leveIndex); });
    const auto doubleTap = [this](std::string_view target) {
        // The point is found once, because the first tap may already cover the target for the
        // second.
        const Vec2 point = Drive::Aim(target).rect.Center();
        _driver->Tap(point);
        _driver->Tap(point);
        Play("wait 1; back; wait 1");
    };
    doubleTap("NextLevel");
    OpenTab("LevelsTab");
    doubleTap("\"2\"");
    // Levels are counted from zero here: level 16 is 15 and level 2 is 1.
    EXPECT_THAT(asked, testing::ElementsAre(15, 1));
}

TEST_F(Map, AfterTheLastLevelBothWaysOnLeadToComingSoon) {
    Arrive("map:1:41");
    EXPECT_EQ(TextOf("NextLevel/Venue"), "Radorodu");
    for (const std::string way : {"NextLevel", "Radorodu/Building"}) {
        Play("tap " + way + "; wait 0.6");
        EXPECT_TRUE(IsLoaded("ComingSoonUI")) << way;
        Play("back; wait 1");
    }
}

TEST_F(Map, TheButtonsComeBackEvenIfTheyWereHiddenWhileSlidingIn) {
    Arrive();
    // The 0.25 seconds are meant to fall while the buttons are still sliding in; a longer wait
    // would miss the case.
    Play("tap OpenVenue; wait 0.4; back; wait 0.25; tap Davezize/Building; wait 0.5");
    EXPECT_FALSE(Sees("NextLevel"));
    Play("back; wait 1");
    EXPECT_TRUE(Sees("NextLevel"));
}

}  // namespace
}  // namespace Fizzwick2
