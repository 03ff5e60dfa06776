#pragma once

#include "framework/Prelude.h"

namespace Fizzwick2 {

struct MarketCoinData;
struct MarketGemData;

enum class MarketTabs { Specials, DailyDeals, Gems, Coins };
REFLECT_ENUM(MarketTabs, Specials, DailyDeals, Gems, Coins);

/// Open the market on a tab.
struct ShowMarketSignal {
    MarketTabs tab{};
};

/// A coin item of the market was pressed.
struct DidPressMarketCoinItem {
    const MarketCoinData* marketCoinData = nullptr;
};

/// A gem item of the market was pressed.
struct DidPressMarketGemItem {
    const MarketGemData* marketGemData = nullptr;
};

/// Show the need-more-coins frame.
struct LoadNeedMoreCoinsSignal {
    int coinsNeeded = 0;
};

/// Show the need-more-gems frame.
struct LoadNeedMoreGemsSignal {
    int gemsNeeded = 0;
};

/// Show the need-more-mana frame.
struct LoadNeedMoreManaSignal {
    int manaRequired = 0;
};

/// Close the need-more screen.
struct CloseNeedMoreSignal {};

/// Buy mana with gems.
struct DidPressManaPremium {
    int manaReward = 0;
    int premiumCost = 0;
};

/// Watch a video for mana.
struct DidPressManaWatchAd {
    int manaReward = 0;
};

/// A rewarded video was skipped.
struct ShowFailedAdsSignal {};

/// No video is available.
struct ShowNoAvailableAdsSignal {
    bool checkPermission = false;
};

}  // namespace Fizzwick2
