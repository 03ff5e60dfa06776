/*
 * Reads gifts with their recipient filters from JSON and decides who may claim them.
 * `IsClaimableBy` checks the dates and earlier claims, then counts passing filters until the
 * required number is reached or out of reach. Each filter holds its value as text and interprets
 * it only when tested; a date or number that does not parse fails the filter. The recipient's
 * player may be null, which fails the filters that need one.
 */
#include "online/feeds/PlayFabGift.h"

#include <algorithm>
#include <array>

#include "online/PlainText.h"

namespace Quillbyte {
namespace {

using Platform::DeviceKind;
using Platform::RunningPlatform;

// In the order of `PlayFabPlayerFilterType`.
constexpr std::array<std::string_view, 8> FilterTypeNames{"",           "player_id", "first_login", "last_login",
                                                          "days_login", "platform",  "device_type", "purchase_count"};

bool Compares(DateTime actual, FilterRule rule, const std::string& value) {
    const auto date = DateTime::Parse(value);
    // The dates are reduced to their difference in seconds and compared with 0: a minute after the
    // given date is 60, which is greater than 0.
    return date && Satisfies((actual - *date).TotalSeconds(), rule, 0);
}

bool Compares(int actual, FilterRule rule, const std::string& value) {
    const auto number = PlainText::ParseInt(value);
    return number && Satisfies(actual, rule, *number);
}

DeviceKind KindNamed(const std::string& value) {
    const std::string name = PlainText::ToLower(value);
    if (name == "handheld" || name == "mobile") return DeviceKind::Handheld;
    if (name == "desktop" || name == "pc") return DeviceKind::Desktop;
    return name == "console" ? DeviceKind::Console : DeviceKind::Unknown;
}

RunningPlatform PlatformNamed(const std::string& value) {
    const auto mentions = [&](auto... words) { return ((value.find(words) != value.npos) || ...); };
    // The tests run in order, so text that mentions both "apple" and "google" counts as iPhone.
    // Text that mentions none of the words falls through to Windows.
    if (mentions("ios", "apple", "iphone")) return RunningPlatform::IPhone;
    if (mentions("android", "google", "amazon")) return RunningPlatform::Android;
    return mentions("web") ? RunningPlatform::Web : RunningPlatform::Windows;
}

bool IsOnPlatform(const Platform::Device& device, const std::string& value) {
    const DeviceKind kind = KindNamed(value);
    // Only handheld and console are matched by kind. "pc" goes on to the platform test, where it
    // ends up as Windows.
    if (kind == DeviceKind::Handheld || kind == DeviceKind::Console) return device.kind == kind;
    return device.platform == PlatformNamed(value);
}

}  // namespace

PlayFabPlayerFilter PlayFabPlayerFilter::From(const JsonValue& entry) {
    PlayFabPlayerFilter filter{.value = entry["value"].TextForm()};
    const auto name = std::ranges::find(FilterTypeNames, entry["type"].Text());
    // The position in the table is the enum value: "platform" is at index 5 and becomes the type
    // with value 5. An unlisted name leaves the type at its default.
    if (name != FilterTypeNames.end())
        filter.type = static_cast<PlayFabPlayerFilterType>(name - FilterTypeNames.begin());
    if (entry["rule"].IsPresent()) filter.rule = ToFilterRule(entry["rule"].TextForm());
    return filter;
}

bool PlayFabPlayerFilter::Passes(const GiftRecipient& recipient) const {
    using Type = PlayFabPlayerFilterType;
    const IPlayFabGiftDelegate* player = recipient.player;
    switch (type) {
        case Type::Unknown: return false;
        case Type::PlayerID:
            // The value is a comma-separated list whose parts are trimmed before comparison, so
            // "A1, B2" matches the player B2.
            return player && std::ranges::count(PlainText::Split(value, ','), player->GetPlayFabId(), PlainText::Trim);
        case Type::FirstLogin: return player && Compares(player->GetFirstLoginDate(), rule, value);
        // Tests the date of the check itself, so it needs no player.
        case Type::LastLogin: return Compares(recipient.date, rule, value);
        case Type::DaysSinceFirstLogin:
            return player && Compares((recipient.date - player->GetFirstLoginDate()).Days(), rule, value);
        case Type::Platform: return IsOnPlatform(recipient.device, value);
        case Type::DeviceType: return recipient.device.kind == KindNamed(value);
        case Type::PurchaseCount: return player && Compares(player->GetPurchaseCount(), rule, value);
    }
    return false;
}

PlayFabGift PlayFabGift::From(const JsonValue& entry) {
    // An absent end date means that the gift never expires, whereas one that is present but
    // unreadable becomes the earliest date, so the gift counts as over.
    const JsonValue end = entry["end_date"];
    PlayFabGift gift{.giftID = entry["gift_id"].Text(),
                     .title = entry["title"].Localized(),
                     .message = entry["message"].Localized(),
                     .sender = entry["sender"].Localized(),
                     .startDate = entry["start_date"].Date().value_or(DateTime::MinValue()),
                     .endDate = end.IsPresent() ? end.Date().value_or(DateTime::MinValue()) : DateTime::MaxValue(),
                     .contents = PlayFabGameContent::ListFrom(entry["contents"])};
    for (const JsonValue& filter : entry["recipient_filters"].Objects()) {
        gift.filters.push_back(PlayFabPlayerFilter::From(filter));
    }
    const JsonValue required = entry["required_filters"];
    const bool needsAll = PlainText::ToLower(required.Text()) == "all";
    // "all" is resolved to the number of filters, so this must follow the loop that fills them. A
    // missing or unreadable number becomes 0, which asks for no filter to pass.
    gift.requiredFilters = needsAll ? static_cast<int>(gift.filters.size()) : required.Int().value_or(0);
    return gift;
}

bool PlayFabGift::IsClaimableBy(const GiftRecipient& recipient) const {
    // Both ends are inclusive: the gift can be claimed at exactly `startDate` and at exactly
    // `endDate`.
    if (recipient.date < startDate || recipient.date > endDate) return false;
    if (recipient.player && recipient.player->HasClaimedGift(giftID)) return false;

    int missing = requiredFilters;
    int remaining = static_cast<int>(filters.size());
    for (const PlayFabPlayerFilter& filter : filters) {
        if (missing <= 0) break;
        if (filter.Passes(recipient)) --missing;
        // Stops as soon as the filters left cannot supply the passes still missing. With 3 filters
        // and 2 required, a first failure leaves 2 for 2 and goes on; a second leaves 1 for 2 and
        // rejects.
        if (--remaining < missing) return false;
    }
    return true;
}

}  // namespace Quillbyte
