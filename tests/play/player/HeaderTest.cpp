/*
 * Checks the header's counters against the saved amounts, and the windows that celebrate gains.
 * Earning changes the saved value at once, while the header keeps the old one until a signal lets
 * the icons fly in. Requests carry a deferred, which the tests keep a copy of to see when the game
 * has finished with them. The back key is tested at the end of several flows, as a window that
 * closes badly would still hold it.
 */
#include "engine/ui/Image.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/venues/VenueDataController.h"
#include "play/player/PlayerScreenTest.h"
#include "screens/map/PopupSignals.h"
#include "screens/player/header/ResourceFlights.h"
#include "support/EngineTest.h"
#include "ui/bars/ManaBar.h"

namespace Fizzwick2 {
namespace {

using Header = PlayerScreenTest;
using HeaderFigures = Testing::EngineTest;

TEST_F(HeaderFigures, TheCountdownAndTheBurstSizes) {
    EXPECT_EQ(ManaCountdown::TextFor(TimeSpan(0, 4, 12)), "+1 in 4m 12s");
    EXPECT_EQ(ManaCountdown::TextFor(TimeSpan(0, 1, 0)), "+1 in 1m 0s");
    EXPECT_EQ(ManaCountdown::TextFor(TimeSpan(0, 0, 59)), "+1 in 59s");
    EXPECT_EQ(ManaCountdown::TextFor(TimeSpan()), "");
    // The amounts sit at the edges of the steps: 500 coins still give 15 icons, 501 give 20. A
    // negative amount gets 15 as well. Quest points are not stepped: 7 points give 7 icons.
    for (const auto& [amount, icons] : {std::pair{-5, 15}, {500, 15}, {501, 20}, {1501, 30}}) {
        EXPECT_EQ(ResourceFlights::IconCount(ResourceType::Coins, amount), icons);
    }
    EXPECT_EQ(ResourceFlights::IconCount(ResourceType::QuestPoints, 7), 7);
}

TEST_F(Header, AGainWaitsToFlyInAndASpendShowsAtOnce) {
    OpenMap();
    const std::string before = TextOf("CoinCounter/Text");
    // This changes the saved coins but not the counter, which waits for OnCoinsCollected.
    Player().EarnCoins(200);
    Play("wait 1");
    EXPECT_EQ(TextOf("CoinCounter/Text"), before);
    Send(OnCoinsCollected{200, {0, 0}});
    Play("wait 0.3");
    EXPECT_EQ(Scenes::FindAll<ResourceAnimationObject>().size(), 15);
    Play("wait 2");
    ExpectHeaderOnSavedValues();

    Player().SpendCoins(50);  // Still above the snapshot.
    ExpectHeaderOnSavedValues();
}

TEST_F(Header, AGainLandsAtOnceWhenAScreenCoversTheHeader) {
    OpenMap();
    Player().EarnCoins(200);
    Send(OnCoinsCollected{200, {0, 0}});
    // Patrons is tapped 0.1 seconds into the flight. The icons must be gone once the header is
    // covered, and the counter must be right when it comes back.
    Play("wait 0.1; tap Patrons; wait 0.5");
    EXPECT_FALSE(Sees("CoinCounter"));
    EXPECT_EQ(Scenes::FindAll<ResourceAnimationObject>().size(), 0);
    Play("back; wait 2");
    ExpectHeaderOnSavedValues();
}

TEST_F(Header, AGainStillFliesInAfterARestart) {
    OpenMapOnDevice();
    const int before = Player().Coins();
    Player().EarnCoins(200);
    // A kill gives no chance to save on the way out, so the gain is written beforehand. The
    // restarted game must still show the old amount first and then catch up.
    Player().Save(SaveDataType::AlwaysLocal);
    Play("restart killed; loaded");
    EXPECT_EQ(TextOf("CoinCounter/Text"), std::to_string(before));
    Play("wait 4");
    EXPECT_EQ(Player().Coins(), before + 200);
    ExpectHeaderOnSavedValues();
}

TEST_F(Header, OverlappingRequestsCelebrateEachLevelOnceAndAllResolve) {
    OpenMap();
    int windows = 0;
    MessageBroker::Receive<ShowPlayerLevelUp>(&_listener, [&] { ++windows; });
    MessageBroker::Receive<ShowVenueLevelUp>(&_listener, [&] { ++windows; });
    Player().EarnExperience(400, true);
    VenueDataController::Get().EarnVenueExperience(0, 600, false);
    const AnimateXPEvent player;
    const AnimatePPEvent venue;
    // Three requests overlap here and cover the same two gains. There must still be just two
    // windows, one for the player and one for the venue.
    Send(ForceAnimateResources{.includeXP = true});
    Send(player);
    Send(venue);

    Play("until PlayerLevelUp/Collect; wait 1");
    EXPECT_EQ(TextOf("PlayerLevelUp/Number"), std::to_string(Player().CurrentPlayerLevelInfo().CurrentLevel()));
    // The player's request stays open while its window is showing; it may resolve only after the
    // celebration is over.
    EXPECT_TRUE(player.deferred.IsPending());
    Play("tap Collect; until VenueLevelUp/Collect; wait 1; back; wait 6");
    EXPECT_EQ(windows, 2);
    EXPECT_FALSE(player.deferred.IsPending() || venue.deferred.IsPending());
    ExpectHeaderOnSavedValues();
    ExpectBackKeyIsFree();
}

TEST_F(Header, ALevelUpWaitsForAScreenOpenedOverTheMap) {
    OpenMap();
    Play("tap NextLevel; until Details 3; wait 1");
    // Sent while the level's details are open, the request must be held back and then shown once
    // the back key has closed them.
    const ShowPlayerLevelUp request{.prevLevel = 2, .newLevel = 3, .fromMapRoot = true};
    Send(request);
    Play("wait 1");
    EXPECT_FALSE(Sees("PlayerLevelUp/Collect"));
    Play("back; until PlayerLevelUp/Collect 3; wait 1; tap PlayerLevelUp/Collect; wait 1");
    EXPECT_FALSE(request.deferred.IsPending());
}

TEST_F(Header, NewPatronsAreShownInTurnAndResolveOnce) {
    OpenMap();
    const ShowPatronReward request{{}, {"hobb", "glar"}};
    Send(request);
    // Continue leads from the first patron to the second, so the request is still pending here.
    // The back key on the second one resolves it.
    Play("until PatronUnlock/Continue; wait 2; tap PatronUnlock/Continue; wait 4");
    EXPECT_TRUE(request.deferred.IsPending());
    Play("back; wait 1");
    EXPECT_FALSE(request.deferred.IsPending());
    ExpectBackKeyIsFree();
}

TEST_F(Header, TheProfileOffersOnlyEarnedPortraitsAndNoRewardAtTheTop) {
    OpenMap();
    // Enough experience to reach the highest level, where the frame shows Maxed and has no further
    // rewards to list.
    Player().EarnExperience(100'000, false);
    Play("tap OpenProfile; wait 1; tap EditAvatar; wait 1");
    const auto portraitOf = [](std::string_view avatar) {
        return Drive::Aim(fmt::format("AvatarPicker/{}", avatar)).object->Find("Portrait")->GetComponent<Image>();
    };
    EXPECT_EQ(portraitOf("bart")->GetMaterial().grey, 1) << "locked";
    EXPECT_EQ(portraitOf("kara")->GetMaterial().grey, 0);
    // Tapping the greyed portrait must change nothing, so the avatar is still the one from before.
    Play("tap AvatarPicker/bart; wait 1");
    EXPECT_EQ(Player().CurrentPlayerAvatar(), AvatarIndex::XPHoodedLyra);
    Play("tap AvatarPicker/kara; wait 1; tap LevelInfo; wait 1");
    EXPECT_EQ(Player().CurrentPlayerAvatar(), AvatarIndex::XPKara);
    EXPECT_TRUE(Sees("LevelFrame/Maxed"));
    EXPECT_FALSE(Sees("LevelFrame/Rewards"));
    Play("back; wait 1; back; gone ProfileUI 2");
}

TEST_F(Header, AWindowOverAnotherHidesTheLowerRibbonUntilItCloses) {
    OpenMap();
    Play("tap OpenProfile; wait 1");
    for (const std::string_view upper : {"LevelInfo", "EditName"}) {
        Play(fmt::format("tap {}; wait 1", upper));
        EXPECT_FALSE(Sees("ProfileUI/Ribbon")) << upper;
        // Which frame holds the upper ribbon depends on the window just opened, hence the two
        // alternatives.
        EXPECT_TRUE(Sees("LevelFrame/Ribbon") || Sees("NameChooserUI/Ribbon")) << upper;
        Play("back; wait 1");
        EXPECT_TRUE(Sees("ProfileUI/Ribbon")) << upper;
    }
}

}  // namespace
}  // namespace Fizzwick2
