#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/config/FilterRule.h"
#include "online/feeds/PlayFabGameContent.h"
#include "platform/Device.h"

namespace Quillbyte {

/// Answers the gift feed's questions about the player.
class IPlayFabGiftDelegate {
public:
    virtual ~IPlayFabGiftDelegate() = default;

    virtual std::string GetPlayFabId() const = 0;
    virtual DateTime GetFirstLoginDate() const = 0;
    virtual int GetPurchaseCount() const = 0;
    virtual bool HasClaimedGift(const std::string& giftID) const = 0;
};

/// Who would get a gift, and when.
struct GiftRecipient {
    DateTime date;
    const IPlayFabGiftDelegate* player = nullptr;
    Platform::Device device;
};

enum class PlayFabPlayerFilterType {
    Unknown,
    PlayerID,
    FirstLogin,
    LastLogin,
    DaysSinceFirstLogin,
    Platform,
    DeviceType,
    PurchaseCount,
};

struct PlayFabPlayerFilter {
    PlayFabPlayerFilterType type = PlayFabPlayerFilterType::Unknown;
    FilterRule rule = FilterRule::LowerThanValue;
    std::string value;

    static PlayFabPlayerFilter From(const JsonValue& entry);
    bool Passes(const GiftRecipient& recipient) const;
};

/// A gift from the operators to the players who pass `requiredFilters` of its filters.
struct PlayFabGift {
    std::string giftID;
    std::string title;
    std::string message;
    std::string sender;
    DateTime startDate;
    DateTime endDate;
    std::vector<PlayFabGameContent> contents;
    std::vector<PlayFabPlayerFilter> filters;
    int requiredFilters = 0;

    static PlayFabGift From(const JsonValue& entry);
    bool IsClaimableBy(const GiftRecipient& recipient) const;
};

}  // namespace Quillbyte
