/*
 * Gathers the limits, rates, bit flags, text formats and enum keys of the game, and declares the
 * few functions that turn them into prices, durations and counts. Some numbers are bits to be
 * combined with |, others are plain keys or amounts, so check which kind a group is before adding
 * to it. Where an enum is followed by REFLECT_ENUM, the macro repeats its members, and a new
 * member has to be added in both places.
 */
#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "gamedata/shop/ShopTypes.h"
#include "gamedata/venues/VenueTypes.h"

/// Game-wide values that never change at run time.
namespace Fizzwick2::Constants {

// An order value is a set of these bits. The venues reuse the low ones, so a value means nothing without its venue.
// Davezize:
constexpr int RED = 1;
// One bit for each colour lets a mix keep its parts: RED | YELLOW is 3, and all three colours make
// 7.
constexpr int YELLOW = 2;
constexpr int BLUE = 4;
// The upper layer repeats the lower one SECOND_LAYER_SHIFT bits higher: RED << 3 is 8 and BLUE <<
// 3 is 32. Moving a colour in one layer means moving it in the other.
constexpr int SECOND_RED = 8;
constexpr int SECOND_YELLOW = 16;
constexpr int SECOND_BLUE = 32;
// The first bit above both layers, so shifting a colour mix by 3 cannot run into it: 7 << 3 is 56.
constexpr int CORK = 64;
constexpr int RIBBON = 128;
constexpr int FISH = 256;
constexpr int BURNT_FISH = 512;
constexpr int FIRST_LAYER_COLORS = RED | YELLOW | BLUE;
// The two masks are 7 and 56. A flask of RED | SECOND_YELLOW is 17; 17 & 7 leaves 1 and 17 & 56
// leaves 16, one layer each.
constexpr int SECOND_LAYER_COLORS = SECOND_RED | SECOND_YELLOW | SECOND_BLUE;
/// How far the colours of a double flask's upper layer are shifted.
constexpr int SECOND_LAYER_SHIFT = 3;
// Radorodu:
constexpr int SCROLL = 1;
// The same number as YELLOW, so these bits must not be tested on an order of the other venue.
constexpr int GUTS_SIGIL = 2;
constexpr int ZEAL_SIGIL = 4;
constexpr int CALM_SIGIL = 8;
constexpr int FIRE_STONE = 16;
constexpr int ICE_STONE = 32;
constexpr int EARTH_STONE = 64;
constexpr int RAGING_RUNE = 128;
constexpr int ECHOING_RUNE = 256;
constexpr int LASTING_RUNE = 512;
// Outside the three masks below, as SCROLL is, so a test for sigils, stones or runes does not see
// it.
constexpr int WET_SCROLL = 1024;
constexpr int DESTROYED_STONE = 2048;
constexpr int SIGILS = GUTS_SIGIL | ZEAL_SIGIL | CALM_SIGIL;
constexpr int STONES = FIRE_STONE | ICE_STONE | EARTH_STONE;
// The masks are 14, 112 and 896 and share no bit, so value & STONES picks out the stones whatever
// else the order holds.
constexpr int RUNES = RAGING_RUNE | ECHOING_RUNE | LASTING_RUNE;
// Both:
constexpr int ANY = 16384;
// Bits 14 and 15 lie above the highest venue bit, 2048, and so mean the same in both venues. 4096
// and 8192 are still free between them. This value does not fit a signed 16-bit integer.
constexpr int APPETIZER = 32768;

// The same numbers as in PotionShopObstacle below, so the two have to change together.
constexpr int OBSTACLE_THIEF = 1;
constexpr int OBSTACLE_LOITERER = 2;

// Caps and counts.
constexpr int MAX_PLAYER_LEVEL = 10;
constexpr int MAX_PATRON_LEVEL = 10;
constexpr int MAX_WORKER_LEVEL = 10;
constexpr int MIN_VENUE_LEVEL = 1;
constexpr int MAX_VENUE_LEVEL = 10;
// The experience caps are unsigned 64-bit. Mixing them with a signed int converts the int, so a
// negative difference would turn into a huge number.
constexpr std::uint64_t MAX_PLAYER_EXPERIENCE = 64'000'000;
constexpr std::uint64_t MAX_VENUE_EXPERIENCE = 6'400'000;
constexpr std::uint64_t MAX_WORKER_EXPERIENCE = 22'000;
constexpr int MAX_COIN_COUNT = 999'999;
// The largest int, so in effect there is no cap. Adding to a count that is already here would
// overflow; compare before adding.
constexpr int MAX_COIN_DOUBLER_COUNT = std::numeric_limits<int>::max();
constexpr int MAX_PREMIUM_COUNT = 99'999;
// The largest value that 16 unsigned bits can hold.
constexpr int MAX_MANA = 65'535;
constexpr int MAX_MANA_FOR_LEVEL = 30;
constexpr int MAX_PATRON_TOKENS = 9'999;
constexpr int MAX_APPETIZER_COUNT = 200;
constexpr int MAX_LUCK_FACTOR = 600;
constexpr int MAX_VENUE_UNLOCKED = 1;
constexpr int MAX_VENUE_LIMIT = 0;
constexpr int VENUEITEMS_MAXLEVEL = 3;
constexpr int STARSPERGAMELEVEL = 3;
constexpr int LEVEL_COUNT_PER_VENUE = 40;
constexpr int CHALLENGE_COUNT_PER_VENUE = 5;
constexpr int DAILIES_COUNT = 3;
constexpr int ENDLESS_QUEUE_LIMIT = 8;
constexpr int WORKER_AVATAR_UNLOCK_USE_COUNT = 30;
constexpr int PLAYER_AGE_MATURITY = 13;
constexpr int REVIEW_NAG_COUNTER = 10;
// GetDefaultRewardedAdsCount uses this for PotluckParty, DoubleEarnings and BonusCoinsMarket; the
// other locations have counts of their own there and do not follow a change here.
constexpr int ADS_PER_DAY = 5;
constexpr int MANA_REFILL_AMOUNT_PER_AD = 10;
constexpr int MANA_RECHARGE_RATE = 6;
constexpr int DEFAULT_TOOLTIP_WIDTH = 400;
constexpr int VOLUME_CHANGE_VALUE = 1;
constexpr int MAX_VOLUME_VALUE = 100;
constexpr int popularityLevel = 10;

constexpr int AVATAR_SPECIAL_MARKER = 200;
constexpr int AVATAR_PATRON_MARKER = 500;
constexpr int AVATAR_WORKER_MARKER = 800;

// Resets, in local time, and durations.
constexpr int DAILIES_TIME_REFRESH_HOUR = 4;
constexpr int DAILIES_TIME_REFRESH_MINUTE = 0;
// Kept apart from the refresh of the dailies. Both are at 04:00, but changing one does not move
// the other.
constexpr int ADS_TIME_REFRESH_HOUR = 4;
constexpr int ADS_TIME_REFRESH_MINUTE = 0;
/// Monday, counting from Sunday as 0.
constexpr int DAY_OF_WEEK_TO_RESET = 1;
constexpr int DAILY_HOURS_GAP = 24;
// Seven times DAILY_HOURS_GAP, written out, so it does not follow a change there.
constexpr int WEEKLY_HOURS_GAP = 168;
constexpr float FREE_BOOST_DURATION_IN_HOURS = 8.0f;
// BoostDurationForBoostType picks this for Premium and the shorter one for anything else.
constexpr float PREMIUM_BOOST_DURATION_IN_HOURS = 24.0f;
constexpr float BOOST_MULTIPLIER = 2.0f;
constexpr int TIMER_WARNING_INITIAL = 10;
constexpr int TIMER_WARNING_MINIMUM = 5;
constexpr float REFILL_GLOW_TIME = 5.0f;
// The backslashes make T and Z plain letters of the text, and each is doubled for the C++ literal.
// Z marks UTC but converts nothing, so the time has to be in UTC before it is formatted.
constexpr const char* SAVEFILE_DATETIME_FORMAT = "yyyy-MM-dd\\THH:mm:ss\\Z";

// What one gem buys.
constexpr float MANA_PER_GEM_RATIO = 3.5f;
// Both ratios are floats so that the division keeps its fraction and the cost functions can choose
// how to round: 99 coins come to 1.98 and cost 1 gem.
constexpr float COIN_PER_GEM_RATIO = 50.0f;

// The share of patience above which a patron is happy, or at least not angry.
constexpr float HAPPY_MINIMUM = 0.7f;
// Patience of 0.5 lies between the two limits: no longer happy, not yet angry.
constexpr float BORED_MINIMUM = 0.3f;

// Touch and dragging.
constexpr int TFLAG_ACTIVATE = 1;
// A bit, to be combined with TFLAG_ACTIVATE: a filter of 3 passes both HasActivate and HasDrag.
constexpr int TFLAG_DRAG = 2;
constexpr float DRAG_Z_POSITION = -7.0f;
// With inline, all files that include this header share one object; const instead of constexpr
// does not ask that a Vec2 can be built at compile time.
inline const Engine::Vec2 DRAG_DEFAULT_OFFSET{0.0f, 0.3f};

inline const Engine::Color CANT_AFFORD_COLOR{1.0f, 0.247f, 0.247f, 1.0f};

// Flags in the byte lists of the save record.
constexpr std::uint8_t TRUE_BYTE = 1;
constexpr std::uint8_t FALSE_BYTE = 0;

// Sounds.
constexpr float FILL_SFX_LOOP_DELAY = 0.65f;
constexpr float FILL_SFX_START_DELAY = 1.15f;
constexpr float FILL_SFX_START_PITCH = 1.0f;
constexpr float FILL_SFX_END_PITCH = 1.2f;
constexpr float BOTTLE_SFX_EMPTY_PITCH = 1.0f;
constexpr float BOTTLE_SFX_MIX_PITCH = 1.15f;
constexpr float BOTTLE_SFX_LAYER2_PITCH = 1.3f;
constexpr float COMBO_BASE_PITCH = 0.9f;
constexpr float COMBO_ADDITIVE_PITCH = 0.1f;
constexpr float BURST_UNIQUE_DELAY = 0.2f;

// Worker abilities with a fixed effect.
constexpr int TIME_MASTERY_BONUS = 10;
constexpr int PROTECTION_FEE_BONUS = 5;
constexpr int FINAL_MARKUP_BONUS = 1;
constexpr int COMBO_PLUS_BONUS = 1;
constexpr int SQUID_CARE_BONUS = 1;
constexpr int ENTERTAINMENT_FEE_BONUS = 1;
constexpr int ENTERTAINMENT_FEE_MAX = 10;

// Icon edges, and each as a multiple of the small one.
constexpr int JUMBO_SPRITE_TARGET_SIZE = 150;
constexpr int XXXL_SPRITE_TARGET_SIZE = 88;
constexpr int XXL_SPRITE_TARGET_SIZE = 80;
constexpr int XL_SPRITE_TARGET_SIZE = 68;
constexpr int BIG_SPRITE_TARGET_SIZE = 58;
constexpr int MEDIUM_SPRITE_TARGET_SIZE = 50;
constexpr int SMALL_SPRITE_TARGET_SIZE = 42;
constexpr int XS_SPRITE_TARGET_SIZE = 34;
// The cast to float comes before the division: 150 / 42 gives about 3.57, where whole numbers
// would give 3.
constexpr float SMALL_TO_JUMBO_SPRITE_CONVERSION_VALUE = float{JUMBO_SPRITE_TARGET_SIZE} / SMALL_SPRITE_TARGET_SIZE;
constexpr float SMALL_TO_XXXL_SPRITE_CONVERSION_VALUE = float{XXXL_SPRITE_TARGET_SIZE} / SMALL_SPRITE_TARGET_SIZE;
constexpr float SMALL_TO_XXL_SPRITE_CONVERSION_VALUE = float{XXL_SPRITE_TARGET_SIZE} / SMALL_SPRITE_TARGET_SIZE;
constexpr float SMALL_TO_XL_SPRITE_CONVERSION_VALUE = float{XL_SPRITE_TARGET_SIZE} / SMALL_SPRITE_TARGET_SIZE;
constexpr float SMALL_TO_BIG_SPRITE_CONVERSION_VALUE = float{BIG_SPRITE_TARGET_SIZE} / SMALL_SPRITE_TARGET_SIZE;
constexpr float SMALL_TO_MEDIUM_SPRITE_CONVERSION_VALUE = float{MEDIUM_SPRITE_TARGET_SIZE} / SMALL_SPRITE_TARGET_SIZE;
// The one factor below 1, about 0.81; divided as whole numbers it would be 0 and the icon would
// vanish.
constexpr float SMALL_TO_XS_SPRITE_CONVERSION_VALUE = float{XS_SPRITE_TARGET_SIZE} / SMALL_SPRITE_TARGET_SIZE;

// Texts and keys.
constexpr const char* COLOR_FORMAT_LIGHT_BLUE = "<color=#2783FF>{0}</color>";
// The text to be coloured replaces {0}; both tags have to stay, or the colour would run on or not
// start.
constexpr const char* COLOR_FORMAT_GREEN = "<color=#00BB0F>{0}</color>";
constexpr const char* TITLE_FALLBACK_KEY = "Default Title";
// Android's own name for the permission, which has to match letter for letter.
constexpr const char* PERMISSION_STORAGE_WRITE = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* ANIM_SHOW_KEY = "Show";
constexpr const char* ANIM_HIDE_KEY = "Hide";
constexpr const char* SUPPORT_SUBJECT = "Fizzwick 2 Support";
constexpr const char* FEEDBACK_SUBJECT = "Feedback for Fizzwick 2";

// Addresses. They are placeholders under a reserved domain until the game has a publisher.
constexpr const char* GOOGLE_PLAY_STORE_LINK = "market://details?id=example.quillbyte.fizzwick2";
constexpr const char* URL_UPDATE_CDN = "https://cdn.quillbyte.example/fizzwick2/update/";
constexpr const char* IOS_ITUNES_LINK = "https://quillbyte.example/fizzwick2/ios";
constexpr const char* SUPPORT_EMAIL = "support@quillbyte.example";
constexpr const char* FEEDBACK_EMAIL = "feedback@quillbyte.example";
constexpr const char* FACEBOOK_LINK = "https://quillbyte.example/social/facebook";
constexpr const char* TWITTER_LINK = "https://quillbyte.example/social/twitter";
constexpr const char* INSTAGRAM_LINK = "https://quillbyte.example/social/instagram";
constexpr const char* WEBSITE_LINK = "https://quillbyte.example";
constexpr const char* PRIVACY_POLICY_LINK = "https://quillbyte.example/privacy";
// Shares the address of the privacy policy, so changing that one moves this link as well.
constexpr const char* TERMS_OF_SERVICE_LINK = PRIVACY_POLICY_LINK;

/// Keys of the level-info table of the statistics. They reach the save file.
enum class LevelInfoIndices {
    Payments = 0,
    Tips = 1,
    // The number 2 is not used. Saved tables hold these numbers, so existing entries must keep
    // theirs and a new one needs a number that is not taken, such as 24.
    ComboBonuses = 3,
    Bonuses = 4,
    LevelType = 5,
    Duration = 6,
    EndlessModeDuration = 7,
    EndlessModeServed = 8,
    EndlessModePlayed = 9,
    PatronHearts = 10,
    ClassicModeEmblems = 11,
    ClassicModeCompleted = 12,
    TotalEarnings = 13,
    TotalPatronsServed = 14,
    TotalOrdersServed = 15,
    TotalWorkersUsed = 16,
    TotalOrdersWasted = 17,
    GamesPlayed = 18,
    TotalPatronsEntered = 19,
    CoinsReward = 20,
    DiscardCost = 21,
    AppetizersUsed = 22,
    TotalItemsOrdered = 23
};
REFLECT_ENUM(LevelInfoIndices, Payments, Tips, ComboBonuses, Bonuses, LevelType, Duration, EndlessModeDuration,
             EndlessModeServed, EndlessModePlayed, PatronHearts, ClassicModeEmblems, ClassicModeCompleted,
             TotalEarnings, TotalPatronsServed, TotalOrdersServed, TotalWorkersUsed, TotalOrdersWasted, GamesPlayed,
             TotalPatronsEntered, CoinsReward, DiscardCost, AppetizersUsed, TotalItemsOrdered);

// Numbered from 0 by position, so inserting a member in the middle renumbers those after it; add
// at the end.
enum class ExperienceIndices { Total, Patrons, LevelReward };
REFLECT_ENUM(ExperienceIndices, Total, Patrons, LevelReward);

// Also numbered by position: Coins is 0 and Appetizers is 6.
enum class LevelRewardIndices { Coins, Premium, Mana, XP, PP, Tokens, Appetizers };
REFLECT_ENUM(LevelRewardIndices, Coins, Premium, Mana, XP, PP, Tokens, Appetizers);

// Starts at 1, so a value left at zero is neither of the two.
enum class WrongOrdersIndices { Wasted = 1, Overdone = 2 };
REFLECT_ENUM(WrongOrdersIndices, Wasted, Overdone);

enum class PotionShopObstacle { Thief = 1, Loiterer = 2 };
REFLECT_ENUM(PotionShopObstacle, Thief, Loiterer);

enum class PotionShopTime { DragonTime = 256 };
REFLECT_ENUM(PotionShopTime, DragonTime);

// Zero is no member here either, which lets it stand apart from the four real keys.
enum class PatronInfoIndices { Gender = 1, Rarity = 2, Class = 3, Race = 4 };
REFLECT_ENUM(PatronInfoIndices, Gender, Rarity, Class, Race);

enum class VenueQuestsVenueInfo { LevelsCompleted = 1, ChallengesCompleted = 2 };
REFLECT_ENUM(VenueQuestsVenueInfo, LevelsCompleted, ChallengesCompleted);

enum class VenueStatsLevelMode { Total = 1, PerGame = 2 };
REFLECT_ENUM(VenueStatsLevelMode, Total, PerGame);

// Free is 0, so a value-initialised boost is a free one.
enum class BoostType { Free, Premium };
REFLECT_ENUM(BoostType, Free, Premium);

/// How a quest's progress is compared with its amount.
enum class ValueComparison { NotEqual, Equal, GreaterThan, GreaterThanOrEqual, LessThan, LessThanOrEqual };
REFLECT_ENUM(ValueComparison, NotEqual, Equal, GreaterThan, GreaterThanOrEqual, LessThan, LessThanOrEqual);

/// One bit for each venue milestone that is reported to analytics only once.
enum class AnalyticsTrackerIndex {
    // The members are combined into one number: quests and level stars reported make 1 | 4 = 5. To
    // test for one, use &, not ==.
    QuestsCompleted = 1,
    LevelsCompleted = 2,
    LevelStarsCompleted = 4,
    ChallengesCompleted = 8,
    StarsCompleted = 16,
    ShopItemsCompleted = 32,
    FurnishingsCompleted = 64,
    PPLevelMaxed = 128,
    // The ninth bit, so the full set is 511 and does not fit a byte. The next milestone would be
    // 512.
    VenueCompleted = 256
};
REFLECT_ENUM(AnalyticsTrackerIndex, QuestsCompleted, LevelsCompleted, LevelStarsCompleted, ChallengesCompleted,
             StarsCompleted, ShopItemsCompleted, FurnishingsCompleted, PPLevelMaxed, VenueCompleted);

// A new location also needs a case in GetDefaultRewardedAdsCount, or it is offered 0 times a day.
enum class RewardedAdsLocation {
    PotluckParty,
    DoubleLoginGiftReward,
    DoubleEarnings,
    BonusCoinsTooltip,
    BonusGemsTooltip,
    BoostCollector,
    RefillMana,
    BonusCoinsMarket
};
REFLECT_ENUM(RewardedAdsLocation, PotluckParty, DoubleLoginGiftReward, DoubleEarnings, BonusCoinsTooltip,
             BonusGemsTooltip, BoostCollector, RefillMana, BonusCoinsMarket);

/// The loading screen's progress, in percent, at each milestone.
enum class LoadingValues {
    // The numbers rise in the order of declaration, with uneven steps: loading the data service
    // takes the bar from 12 to 30. A new milestone needs a number between those of its neighbours,
    // or the bar would step back; where the numbers are consecutive, as from 41 to 46, the later
    // ones have to move first.
    Empty = 0,
    DidLoadPreloader = 10,
    DidSetPrettyloaderPriorityTrue = 11,
    DidShowPrettyLoaderUI = 12,
    DidLoadDataService = 30,
    DidObjectRecyclerPrepurge = 32,
    DidAssetLoaderPrepurge = 33,
    DidLoadGameScene = 35,
    DidLoadGameUIScene = 37,
    DidLoadPatronManagerScene = 39,
    DidLoadMapScene = 41,
    DidLoadLevelUpScene = 42,
    DidLoadLoginBonusScene = 43,
    DidLoadPlayerHeaderScene = 44,
    DidLoadMapButtonsScene = 45,
    DidLoadVenueScene = 46,
    DidLoadCrossTitleReward = 49,
    DidLoadNeedMore = 50,
    DidLoadDialogueScene = 51,
    DidLoadMainMenu = 55,
    DidLoadVersionUpdate = 57,
    DidLoadMapDialogue = 58,
    DidLoadMapTutorialScene = 59,
    DidLoadLoadables = 61,
    DidLoadRecyclables = 64,
    DidObjectRecyclerPostpurge = 70,
    DidAssetLoaderPostpurge = 72,
    DidLoadRecyclableLists = 80,
    DidUpdateMap = 85,
    DidLoadTutorialOnMap = 86,
    DidHidePreloaders = 90,
    DidShowMap = 97,
    DidLoadGameSceneEvent = 98,
    DidStartLevel = 99,
    Complete = 100
};

// Looks at one bit and ignores the rest, so a filter of 3 passes: 3 & 1 is 1.
constexpr bool HasActivate(int filter) {
    return (filter & TFLAG_ACTIVATE) != 0;
}
// A filter of TFLAG_ACTIVATE alone fails: 1 & 2 is 0.
constexpr bool HasDrag(int filter) {
    return (filter & TFLAG_DRAG) != 0;
}

/// How many rewarded videos a day one location offers.
int GetDefaultRewardedAdsCount(RewardedAdsLocation adsLocation);
/// Rounds down, but never to nothing.
int GemCostForCoin(int coinAmount);
/// Rounds up.
int GemCostForMana(int manaAmount);
/// In hours.
float BoostDurationForBoostType(BoostType type);
// Gives None for VenueUpgrades, so callers have to be ready for a furnishing without a collector.
CollectorType GetCollectorTypeForFurnishingType(FurnishingType furnishingType);
/// The map offers a collector only once it holds this much.
int MinimumCollectValueForCollectorType(CollectorType collectorType);

}  // namespace Fizzwick2::Constants
