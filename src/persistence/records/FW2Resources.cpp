/*
 * Keeps the wallet's amounts within their ranges and converts the wallet to and from plain
 * numbers. Changes to the encrypted counters here go through StoreClamped, whether they come from
 * a setter, a chest gained or spent, or the repair after loading. CreateResources rebuilds a
 * wallet through those same methods, so its input is clamped too.
 */
#include "persistence/records/FW2Resources.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "framework/util/Assertion.h"
#include "gamedata/Constants.h"

namespace Fizzwick2 {
namespace {

constexpr int MaxChestCount = std::numeric_limits<uint16_t>::max();

// Clamps in 64 bits before narrowing: 3000000000 becomes the maximum, where a cast first would
// make it negative and so 0. The maximum must not be below 0.
void StoreClamped(Quillbyte::EncryptedInt& counter, int64_t value, int maximum) {
    counter.SetValue(static_cast<int32_t>(std::clamp<int64_t>(value, 0, maximum)));
}

}  // namespace

void FW2Resources::SetCoins(int64_t coins) {
    StoreClamped(_gold, coins, Constants::MAX_COIN_COUNT);
}

void FW2Resources::SetCoinDoubler(int64_t count) {
    StoreClamped(_cDbl, count, Constants::MAX_COIN_DOUBLER_COUNT);
}

void FW2Resources::SetPremium(int64_t premium) {
    StoreClamped(_prem, premium, Constants::MAX_PREMIUM_COUNT);
}

void FW2Resources::SetLuckFactor(int64_t luck) {
    StoreClamped(_luck, luck, Constants::MAX_LUCK_FACTOR);
}

void FW2Resources::SetMana(int64_t mana) {
    StoreClamped(_mana, mana, Constants::MAX_MANA);
}

bool FW2Resources::HoldsProgress() const {
    // Chest counters are tested by value, since an entry can remain in the map with a count of 0.
    return Coins() != 0 || CoinDoubler() != 0 || Premium() != 0 || LuckFactor() != 0 ||
           std::ranges::any_of(_chest, [](const auto& chest) { return chest.second.Value() != 0; });
}

int FW2Resources::GetChestCount(ChestType type) {
    return _chest[type].Value();
}

void FW2Resources::EarnChest(ChestType type, int count) {
    ChangeChestCount(type, count);
}

void FW2Resources::SpendChest(ChestType type, int count) {
    // This checks for an entry, not for a sufficient count. Spending 5 of 3 chests leaves 0
    // through the clamp in ChangeChestCount.
    Assertion::Assert(_chest.contains(type), " Cannot spend if no available chests");
    // Widened before the minus sign, because the lowest int has no positive counterpart in 32
    // bits.
    ChangeChestCount(type, -int64_t{count});
}

void FW2Resources::ChangeChestCount(ChestType type, int64_t change) {
    Quillbyte::EncryptedInt& counter = _chest[type];
    // The sum is made in 64 bits and cannot overflow for int counts: 65530 plus 10 is 65540,
    // stored as 65535.
    StoreClamped(counter, counter.Value() + change, MaxChestCount);
}

void FW2Resources::OnPostDeserialize() {
    // Writing each value back through its setter pulls a loaded amount outside its range to the
    // nearest bound.
    SetCoins(Coins());
    SetCoinDoubler(CoinDoubler());
    SetPremium(Premium());
    SetLuckFactor(LuckFactor());
    SetMana(Mana());
    for (auto& [type, counter] : _chest) StoreClamped(counter, counter.Value(), MaxChestCount);
    SavedDate::Repair(_lmd, Clock::UtcNow());
}

FW2ResourcesSaveSafe::FW2ResourcesSaveSafe(const FW2Resources& resources)
    : _gold(resources.Coins()),
      _prem(resources.Premium()),
      _luck(resources.LuckFactor()),
      _mana(resources.Mana()),
      _cDbl(resources.CoinDoubler()),
      _lmd(resources.LMD()) {
    for (const auto& [type, counter] : resources.Chests()) _chest[static_cast<int32_t>(type)] = counter.Value();
}

FW2Resources FW2ResourcesSaveSafe::CreateResources() const {
    FW2Resources resources;
    resources.SetCoins(_gold);
    resources.SetPremium(_prem);
    resources.SetLuckFactor(_luck);
    resources.SetMana(_mana);
    resources.SetCoinDoubler(_cDbl);
    // The date passes over as the saved text, with no conversion to local time and back.
    resources.SetLMD(_lmd);
    // The new wallet has no chests yet, so adding a count amounts to setting it; a negative count
    // ends as 0.
    for (const auto& [type, count] : _chest) resources.EarnChest(ChestType{type}, count);
    return resources;
}

}  // namespace Fizzwick2
