/*
 * Plays the market and the windows that offer help when mana or coins run short, paid for with
 * gems or a video. Tests fix the player's amounts first, publish the shortage or tap a counter,
 * and compare the balances afterwards. Purchases are tapped twice in quick succession to show that
 * they are charged once.
 */
#include "framework/NavigationSignals.h"
#include "play/player/PlayerScreenTest.h"
#include "screens/market/MarketList.h"

namespace Fizzwick2 {
namespace {

using Market = PlayerScreenTest;

TEST(MarketListing, AHalfFilledLineHoldsOneOffer) {
    MarketList list;
    list.gemsForSale.resize(4);
    list.gemsForSale.back().cellType = MarketItemCellSize::Double;
    list.coinsForSale.resize(1);
    const MarketListing listing = list.GetActiveMarketListing();
    std::vector<int> counts;
    for (const auto& line : listing.lines) counts.push_back(line.offerCount);
    EXPECT_EQ(counts, (std::vector{2, 1, 1, 1}));
    EXPECT_EQ(listing.GetIndexForTab(MarketTabs::Coins), 3);
}

TEST_F(Market, GemsAreBoughtAndTradedForCoinsOnce) {
    OpenMap();
    const int gems = Player().Premium();
    const int coins = Player().Coins();
    // Declining the purchase must leave the gems as they were, before the same offer is accepted.
    Play(R"(tap BuyGems; wait 1; tap "Pouch of Gems"; wait 1; tap "No thanks"; wait 1)");
    EXPECT_EQ(Player().Premium(), gems);
    Play(R"(tap "Pouch of Gems"; wait 1; tap "Take it"; wait 3)");
    EXPECT_EQ(Player().Premium(), gems + 110);
    ExpectHeaderOnSavedValues();

    Play(R"(tap CoinsTab; wait 1; tap "Jingling Purse"; wait 1)");
    DoubleTap("Trade");
    Play("wait 3");
    // 110 gems bought less 20 traded makes 90. A second trade would have left 70.
    EXPECT_EQ(Player().Premium(), gems + 90);
    EXPECT_EQ(Player().Coins(), coins + 1100);
    ExpectHeaderOnSavedValues();

    // The popup is hidden by the market, not by its own back button.
    Play(R"(tap "King's Ransom"; wait 1; tap Trade; wait 1; tap GetGems; wait 1; back; gone MarketUI 2)");
    ExpectBackKeyIsFree();
}

TEST_F(Market, ShortagesAreMadeUpByVideoAndByGemsOnce) {
    OpenMap();
    // Starts from 2 mana and 30 gems; the sums below build on both.
    Player().SpendMana(Player().Mana() - 2);
    Player().EarnPremium(30 - Player().Premium());
    Send(LoadNeedMoreManaSignal{5});
    Play("wait 1; tap FreeRefill; gone NeedMana 20; wait 3");
    // The video adds 10 mana to the 2 that were left.
    EXPECT_EQ(Player().Mana(), 12);

    const int capacity = Player().GetMaxManaCapacity();
    Send(LoadNeedMoreManaSignal{15});
    Play("wait 1");
    DoubleTap("GemRefill");
    Play("wait 3");
    EXPECT_EQ(Player().Mana(), capacity);
    // The refill is priced by what was lacking after the video, capacity - 12, and charged once
    // despite the double tap.
    const int gems = 30 - Constants::GemCostForMana(capacity - 12);
    EXPECT_EQ(Player().Premium(), gems);

    Send(LoadNeedMoreCoinsSignal{149});
    Play("wait 1");
    DoubleTap("GetCoins");
    Play("wait 3");
    // 149 missing coins cost 2 gems; a second charge would have taken 4.
    EXPECT_EQ(Player().Premium(), gems - 2);
    ExpectHeaderOnSavedValues();
    ExpectBackKeyIsFree();
}

TEST_F(Market, AMissingVideoLeadsToThePermissionAndGivesTheHeaderBack) {
    OpenMap();
    Desktop().permissions.states[std::string(Platform::WriteStoragePermission)] = Platform::PermissionState::Denied;
    Send(ShowNoAvailableAdsSignal{true});
    // The last tap needs the header's coin button, so it works only if the closed windows have
    // given the header back.
    Play("wait 1; tap NoAds/OK; wait 1; back; wait 1; tap Ignore; wait 1; tap BuyCoins; until MarketUI");
}

TEST_F(Market, AVideoThatFailsGrantsNothingAndSaysSo) {
    using Platform::Fault;
    OpenMap();
    Desktop().permissions.states[std::string(Platform::WriteStoragePermission)] = Platform::PermissionState::Granted;
    Player().SpendMana(Player().Mana() - 2);
    const int adsLeft = Player().RewardedAdsForLocation(Constants::RewardedAdsLocation::RefillMana);
    // Offline there is no video to show; the other one starts and breaks off.
    for (const auto& [failure, fault] : {std::pair{"network off", Fault::None}, {"network on", Fault::Fail}}) {
        // Set anew in each round: the first fails for lack of a network, the second has the
        // network back but a video that breaks off.
        Desktop().world.faults.Always("ShowRewardedVideo", fault);
        Play(failure);
        Send(LoadNeedMoreManaSignal{5});
        Play("wait 1; tap FreeRefill; until NoAds 2; wait 2");
        EXPECT_FALSE(Sees("NeedMana")) << failure;
        EXPECT_FALSE(Sees("CoinCounter")) << failure;
        Play("tap NoAds/OK; gone NoAds 2; wait 1");
        EXPECT_FALSE(Sees("AdPermission")) << failure;
        EXPECT_TRUE(Sees("CoinCounter")) << failure;
        EXPECT_EQ(Player().Mana(), 2) << failure;
        EXPECT_EQ(Player().RewardedAdsForLocation(Constants::RewardedAdsLocation::RefillMana), adsLeft) << failure;
    }
    ExpectBackKeyIsFree();
}

TEST_F(Market, TheSpinnerLeavesWhileTimeStandsStill) {
    OpenMap();
    // At scale 0 the game's time does not advance, so the spinner has to fade by a clock that
    // ignores the scale.
    Time::SetScale(0);
    Send<ShowAdSpinner>();
    Send<HideAdSpinner>();
    Play("until AdSpinner/Shade 1; gone AdSpinner/Shade 2");
}

}  // namespace
}  // namespace Fizzwick2
