#pragma once

#include "engine/core/OrderedMap.h"
#include "gamedata/chests/ChestTypes.h"
#include "persistence/EncryptedInt.h"
#include "persistence/records/BaseSaveable.h"
#include "persistence/records/SavedDate.h"

namespace Fizzwick2 {

/// The player's wallet. Every setter stores the nearest value within the resource's range.
class FW2Resources final : public BaseSaveable {
public:
    static constexpr int StartingMana = 30;

    int Coins() const { return _gold.Value(); }
    int CoinDoubler() const { return _cDbl.Value(); }
    int Premium() const { return _prem.Value(); }
    int LuckFactor() const { return _luck.Value(); }
    int Mana() const { return _mana.Value(); }
    void SetCoins(int64_t coins);
    void SetCoinDoubler(int64_t count);
    void SetPremium(int64_t premium);
    void SetLuckFactor(int64_t luck);
    void SetMana(int64_t mana);

    /// When mana was last granted.
    DateTime LastManaDate() const { return SavedDate::ToLocalTime(_lmd); }
    void SetLastManaDate(DateTime time) { _lmd = SavedDate::ToText(time); }
    const std::string& LMD() const { return _lmd; }
    void SetLMD(std::string text) { _lmd = std::move(text); }

    const OrderedMap<ChestType, Quillbyte::EncryptedInt>& Chests() const { return _chest; }
    int GetChestCount(ChestType type);
    void EarnChest(ChestType type, int count);
    void SpendChest(ChestType type, int count);

    /// Whether the wallet holds anything. Mana does not count: it comes back by itself, and only levels spend it.
    bool HoldsProgress() const;

    void OnPostDeserialize() override;

private:
    void ChangeChestCount(ChestType type, int64_t change);

    Quillbyte::EncryptedInt _gold;
    Quillbyte::EncryptedInt _cDbl;
    Quillbyte::EncryptedInt _prem;
    Quillbyte::EncryptedInt _luck;
    Quillbyte::EncryptedInt _mana{StartingMana};
    std::string _lmd = SavedDate::NowAsText();
    OrderedMap<ChestType, Quillbyte::EncryptedInt> _chest;

    REFLECT_RECORD(FW2Resources, _gold, _cDbl, _prem, _luck, _mana, _lmd, _chest)
};

/// The wallet in plain numbers, as the backend holds it.
class FW2ResourcesSaveSafe {
public:
    FW2ResourcesSaveSafe() = default;
    explicit FW2ResourcesSaveSafe(const FW2Resources& resources);

    FW2Resources CreateResources() const;

private:
    int32_t _gold = 0;
    int32_t _prem = 0;
    int32_t _luck = 0;
    int32_t _mana = 0;
    int32_t _cDbl = 0;
    std::string _lmd;
    OrderedMap<int32_t, int32_t> _chest;

    REFLECT_RECORD(FW2ResourcesSaveSafe, _gold, _prem, _luck, _mana, _cDbl, _lmd, _chest)
};

}  // namespace Fizzwick2
