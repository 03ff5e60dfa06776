#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "online/feeds/PlayFabGameContent.h"

namespace Quillbyte {

/// Answers the promotion feed's questions about what the player has seen and bought.
class IPlayFabPromoDelegate {
public:
    virtual ~IPlayFabPromoDelegate() = default;

    virtual int TimesPurchasedLifetime(const std::string& setID) const = 0;
    virtual DateTime FirstShown(const std::string& setID) const = 0;
    virtual int TimesPurchasedWithinTimePeriod(const std::string& setID, DateTime start, DateTime end) const = 0;
    /// -1 when none has been shown.
    virtual int GetLastActiveItemIndex(const std::string& setID) const = 0;
    /// The products of the set that were already shown in this cycle.
    virtual std::vector<std::string> GetActivePromoItems(const std::string& setID, DateTime start,
                                                         DateTime end) const = 0;
    virtual int TimesPurchased(const std::string& productID) const = 0;
};

enum class PromoItemType { Real, Virtual };
enum class PromoRepeatMode { Daily, Weekly, Monthly, Yearly, DayInterval };
enum class PromoCycleMode { OnShow, OnSchedule };
enum class PromoSequenceMode { Normal, Random };

/// Monday is 1 and Sunday 7.
int GetIntValueOfDay(DayOfWeek day);
/// The same for "mo" to "su"; any other text is 0.
int GetIntValueOfDay(std::string_view abbreviatedDay);

/// Something on offer, for real money or for a currency of the game.
struct PlayFabPromoItem {
    std::string productID;
    PromoItemType type = PromoItemType::Real;
    std::string virtualCurrency;
    double virtualPrice = 0;
    int purchaseLimit = 0;  ///< 0 is no limit.
    std::string name;
    std::vector<PlayFabGameContent> contents;
    JsonValue customData;

    static PlayFabPromoItem From(const JsonValue& entry);
    static PromoItemType GetPromoItemType(const std::string& typeString);
};

using PromoCatalogue = std::map<std::string, PlayFabPromoItem>;

/// Offers that come round on a schedule and are shown a few at a time. Durations are seconds; a limit of 0 is none.
struct PlayFabPromoItemSet {
    std::string setID;
    std::string name;
    std::vector<std::string> items;
    DateTime startDate;
    DateTime endDate;
    PromoRepeatMode repeatMode = PromoRepeatMode::Daily;
    std::string repeatSchedule;
    double repeatDuration = 0;
    double showDuration = 0;
    int showCount = 0;
    PromoCycleMode cycleMode = PromoCycleMode::OnShow;
    PromoSequenceMode sequenceMode = PromoSequenceMode::Normal;
    int purchaseLimitRepeat = 0;
    int purchaseLimitLifetime = 0;

    DateTime currentCycleStart;
    DateTime currentCycleEnd;
    std::vector<std::string> activeItems;
    int lastShownIndex = 0;

    static PlayFabPromoItemSet From(const JsonValue& entry);

    /// Works out the cycle that `date` lies in, and tells whether the set is on offer then.
    bool RefreshCycle(DateTime date, const IPlayFabPromoDelegate* player);
    /// Chooses `activeItems`: those already shown in this cycle, then the next ones in turn.
    void RefreshItems(const PromoCatalogue& catalogue, const IPlayFabPromoDelegate* player);

private:
    bool HasSchedule() const;
    std::optional<DateTime> CycleStart(DateTime date) const;
};

}  // namespace Quillbyte
