/*
 * Keeps one collector's saved state in plain integers and texts, and converts to enumerations and
 * dates in its accessors. The dates are parsed again on each read. The reflected list at the end
 * fixes the names and order in which the fields are saved.
 */
#pragma once

#include "gamedata/Constants.h"
#include "persistence/records/BaseSaveable.h"
#include "persistence/records/SavedDate.h"

namespace Fizzwick2 {

/// When one of a venue's collectors was last emptied and boosted.
class FW2CollectorData {
public:
    /// Just emptied, and with no boost running.
    explicit FW2CollectorData(CollectorType type = CollectorType::None);

    CollectorType Type() const { return CollectorType{_type}; }
    int ShortIndex() const { return _indx; }
    int BoostsToday() const { return _bt; }

    Constants::BoostType LastBoostType() const { return Constants::BoostType{_lbt}; }
    // Stored in one byte, so a boost type must not exceed 255.
    void SetLastBoostType(Constants::BoostType type) { _lbt = static_cast<uint8_t>(type); }
    DateTime LastBoostDate() const { return SavedDate::ToLocalTime(_lbd); }
    void SetLastBoostDate(DateTime time) { _lbd = SavedDate::ToText(time); }
    DateTime LastCollectDate() const { return SavedDate::ToLocalTime(_lcd); }
    void SetLastCollectDate(DateTime time) { _lcd = SavedDate::ToText(time); }

    void RepairDates();

private:
    // Has no initial value here because the constructor sets it from its argument.
    int32_t _type;
    int32_t _indx = 0;
    uint16_t _bt = 0;
    uint8_t _lbt = 0;
    std::string _lbd;
    std::string _lcd;

    REFLECT_RECORD(FW2CollectorData, _type, _indx, _bt, _lbt, _lbd, _lcd)
};

}  // namespace Fizzwick2
