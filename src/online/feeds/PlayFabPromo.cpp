/*
 * Decides when a set of offers is open and which of its items are shown. The From functions read
 * items and sets from JSON. RefreshCycle then finds the cycle a date falls in and stores its
 * bounds in the set, and RefreshItems uses those bounds to ask the player what was already shown,
 * so it has to run second. Purchases and showings come from the delegate; limits come from the set
 * and the catalogue.
 */
#include "online/feeds/PlayFabPromo.h"

#include <algorithm>
#include <array>

#include "online/PlainText.h"

namespace Quillbyte {
namespace {

constexpr int DaysPerWeek = 7;
constexpr double SecondsPerDay = 86400;

using Schedule = std::vector<std::string>;

// Finds the nearest scheduled weekday on or before the date and returns its midnight. With "mo,fr"
// on a Wednesday (3), Monday is 2 days back and Friday 3 - 5 + 7 = 5, so the cycle began on
// Monday. A day that is today counts as 0 days back.
std::optional<DateTime> WeeklyStart(const Schedule& schedule, DateTime date, DateTime startDate) {
    const int today = GetIntValueOfDay(date.DayOfWeek());
    // Known weekdays lie 0 to 6 days back, so a full week stands for nothing found.
    int daysBack = DaysPerWeek;
    for (const std::string& entry : schedule) {
        const int day = GetIntValueOfDay(PlainText::ToLower(entry));
        daysBack = std::min(daysBack, today - day + (today < day ? DaysPerWeek : 0));
    }
    if (daysBack == DaysPerWeek || date.AddDays(-daysBack) < startDate) return std::nullopt;
    return date.AddDays(-daysBack).Date();
}

/// The latest scheduled day of this month or year, or else the last one of the period before.
std::optional<DateTime> LatestScheduledDay(const Schedule& schedule, DateTime date, int today, int monthsPerPeriod) {
    // The entries must be in ascending order: the loop keeps the last one that is not after today
    // and stops at the first later one. With "5,20" on the 12th it settles on 5.
    int candidate = 0;
    for (const std::string& entry : schedule) {
        const auto day = PlainText::ParseInt(entry);
        if (!day) continue;
        if (*day <= today) {
            candidate = *day;
            continue;
        }
        // Nothing was due yet in this period, so the last entry is taken, which belongs to the
        // period before. With "5,20" on the 3rd this gives 20.
        if (candidate <= 0) candidate = PlainText::ParseInt(schedule.back()).value_or(0);
        if (candidate > 0) break;
    }
    if (candidate <= 0) return std::nullopt;
    const DateTime periodStart = date.Date().AddDays(1 - today);
    // A candidate after today can only come from the fallback above, hence the step back by one
    // period. On 3 May, 20 leads to 1 April plus 19 days, 20 April.
    return periodStart.AddMonths(candidate > today ? -monthsPerPeriod : 0).AddDays(candidate - 1);
}

bool IsSoldOut(const std::string& productID, const PromoCatalogue& catalogue, const IPlayFabPromoDelegate& player) {
    const auto item = catalogue.find(productID);
    // A product the catalogue does not know cannot be offered, so it is treated as sold out.
    if (item == catalogue.end()) return true;
    const int limit = item->second.purchaseLimit;
    return limit != 0 && player.TimesPurchased(productID) >= limit;
}

}  // namespace

int GetIntValueOfDay(DayOfWeek day) {
    // Puts Sunday at the end of the week, so that the day differences in WeeklyStart work with
    // weeks that begin on Monday.
    return day == DayOfWeek::Sunday ? DaysPerWeek : static_cast<int>(day);
}

int GetIntValueOfDay(std::string_view abbreviatedDay) {
    static constexpr std::array<std::string_view, DaysPerWeek> Names{"mo", "tu", "we", "th", "fr", "sa", "su"};
    // The match is exact and in lower case, so callers lower the text first. "we" is at index 2
    // and gives 3.
    const auto name = std::ranges::find(Names, abbreviatedDay);
    return name == Names.end() ? 0 : static_cast<int>(name - Names.begin()) + 1;
}

PromoItemType PlayFabPromoItem::GetPromoItemType(const std::string& typeString) {
    // A number is taken as the enum value itself, 0 for Real and 1 for Virtual; otherwise the
    // listed names mean Real and any other word means Virtual.
    if (const auto number = PlainText::ParseInt(typeString)) return static_cast<PromoItemType>(*number);
    const std::string name = PlainText::ToLower(typeString);
    const bool isReal = name == "real" || name == "rm" || name == "iap" || name == "inapppurchase";
    return isReal ? PromoItemType::Real : PromoItemType::Virtual;
}

PlayFabPromoItem PlayFabPromoItem::From(const JsonValue& entry) {
    PlayFabPromoItem item{.productID = entry["product_id"].Text(),
                          .purchaseLimit = entry["purchase_limit"].Int().value_or(0),
                          .name = entry["name"].Localized(),
                          .contents = PlayFabGameContent::ListFrom(entry["contents"]),
                          .customData = CustomDataOf(entry)};
    // Without a type the item stays Real, whereas an unknown word makes it Virtual. The type has
    // to be settled before the check below, since it decides whether the currency and price are
    // read.
    if (entry["type"].IsPresent()) item.type = GetPromoItemType(entry["type"].TextForm());
    if (item.type == PromoItemType::Virtual) {
        item.virtualCurrency = entry["virtual_currency"].Text();
        item.virtualPrice = entry["virtual_price"].Number().value_or(0);
    }
    return item;
}

PlayFabPromoItemSet PlayFabPromoItemSet::From(const JsonValue& entry) {
    const auto whole = [&](std::string_view key) { return entry[key].Int().value_or(0); };
    // Numbers are cast straight to the enums, so their order in the header is part of the data
    // format: repeat mode 3 is Yearly. A set without a readable end date gets the minimum date and
    // is therefore past its end for any later date.
    PlayFabPromoItemSet set{.setID = entry["set_id"].Text(),
                            .name = entry["name"].Localized(),
                            .startDate = entry["start_date"].Date().value_or(DateTime::MinValue()),
                            .endDate = entry["end_date"].Date().value_or(DateTime::MinValue()),
                            .repeatMode = static_cast<PromoRepeatMode>(whole("repeat_mode")),
                            .repeatSchedule = entry["repeat_schedule"].TextForm(),
                            .repeatDuration = entry["repeat_duration"].Number().value_or(0),
                            .showDuration = entry["show_duration"].Number().value_or(0),
                            .showCount = whole("show_count"),
                            .cycleMode = static_cast<PromoCycleMode>(whole("cycle_mode")),
                            .sequenceMode = static_cast<PromoSequenceMode>(whole("sequence_mode")),
                            .purchaseLimitRepeat = whole("purchase_limit_repeat"),
                            .purchaseLimitLifetime = whole("purchase_limit_lifetime")};
    for (const JsonValue& item : entry["items"].Items()) set.items.push_back(item.Text());
    return set;
}

bool PlayFabPromoItemSet::RefreshCycle(DateTime date, const IPlayFabPromoDelegate* player) {
    if (date < startDate || date > endDate) return false;
    if (player) {
        if (purchaseLimitLifetime > 0 && player->TimesPurchasedLifetime(setID) >= purchaseLimitLifetime) return false;
        // The set closes for good repeatDuration seconds after its first showing, whatever its
        // schedule says.
        if (repeatDuration > 0 && date >= player->FirstShown(setID).AddSeconds(repeatDuration)) return false;
    }
    // Without a schedule the set is open from startDate to endDate, and the cycle bounds are left
    // as they were.
    if (!HasSchedule()) return true;

    const auto start = CycleStart(date);
    if (!start) return false;
    const bool isDaily = repeatMode == PromoRepeatMode::Daily;
    currentCycleStart = *start;
    // A daily showing is cut at 86400 seconds so that it cannot run into the next day's cycle.
    currentCycleEnd = start->AddSeconds(isDaily ? std::min(showDuration, SecondsPerDay) : showDuration);
    // A daily cycle may begin before startDate: a set that starts at 10:00 is on offer at 12:00
    // though its cycle began at midnight. In the other modes such a cycle is refused. The end
    // itself still counts as inside.
    if ((!isDaily && currentCycleStart < startDate) || date > currentCycleEnd) return false;

    return !player || purchaseLimitRepeat <= 0 ||
           player->TimesPurchasedWithinTimePeriod(setID, currentCycleStart, currentCycleEnd) < purchaseLimitRepeat;
}

bool PlayFabPromoItemSet::HasSchedule() const {
    // An interval that is no number means no schedule at all, while a number below 1 counts as a
    // schedule but yields no cycle start.
    if (repeatMode == PromoRepeatMode::DayInterval) return PlainText::ParseInt(repeatSchedule).has_value();
    return repeatMode >= PromoRepeatMode::Daily && repeatMode <= PromoRepeatMode::Yearly;
}

std::optional<DateTime> PlayFabPromoItemSet::CycleStart(DateTime date) const {
    constexpr int MonthsPerYear = 12;
    const Schedule schedule = PlainText::Split(repeatSchedule, ',');
    switch (repeatMode) {
        case PromoRepeatMode::Daily: return date.Date();
        case PromoRepeatMode::Weekly: return WeeklyStart(schedule, date, startDate);
        case PromoRepeatMode::Monthly: return LatestScheduledDay(schedule, date, date.Day(), 1);
        case PromoRepeatMode::Yearly: return LatestScheduledDay(schedule, date, date.DayOfYear(), MonthsPerYear);
        case PromoRepeatMode::DayInterval: break;
    }
    const int interval = PlainText::ParseInt(repeatSchedule).value_or(0);
    if (interval < 1) return std::nullopt;
    const int days = (date - startDate).Days();
    // Rounds the elapsed days down to a whole number of intervals. From 1 March with interval 3, 9
    // March is 8 days on, 8 - 8 % 3 = 6, so the cycle began on 7 March.
    return startDate.Date().AddDays(days - days % interval);
}

void PlayFabPromoItemSet::RefreshItems(const PromoCatalogue& catalogue, const IPlayFabPromoDelegate* player) {
    activeItems.clear();
    if (cycleMode != PromoCycleMode::OnShow || !player) return;

    // An item that sold out during the cycle keeps its slot, so that buying does not bring on the next offer.
    const auto isSoldOut = [&](const std::string& id) { return IsSoldOut(id, catalogue, *player); };
    activeItems = player->GetActivePromoItems(setID, currentCycleStart, currentCycleEnd);
    // The index -1, for nothing shown so far, becomes 0, so the turn starts at the first item.
    const std::size_t first = std::max(player->GetLastActiveItemIndex(setID) + 1, 0);
    for (std::size_t step = 0; step < items.size() && std::ssize(activeItems) < showCount; ++step) {
        // Wraps round the list. With items A, B, C, D, last index 2 and two free slots, the steps
        // give 3 and 4 % 4 = 0: D, then A.
        const std::size_t index = (first + step) % items.size();
        if (std::ranges::count(activeItems, items[index]) || isSoldOut(items[index])) continue;
        lastShownIndex = static_cast<int>(index);
        activeItems.push_back(items[index]);
    }
    // Has to follow the loop: removed earlier, a sold-out item would free its slot. With showCount
    // 2, active A and B, and A sold out, just B remains and nothing new moves in.
    std::erase_if(activeItems, isSoldOut);
}

}  // namespace Quillbyte
