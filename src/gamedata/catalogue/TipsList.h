#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"
#include "framework/Prelude.h"
#include "gamedata/venues/VenueTypes.h"

namespace Fizzwick2 {

enum class TipType { Text, Recipe };
REFLECT_ENUM(TipType, Text, Recipe);

/// One tip of the loading screen.
struct TipItem {
    TipType type = TipType::Text;
    /// The term of a text tip.
    std::string textKey;

    REFLECT_RECORD(TipItem, type, textKey);
};

struct VenueTipItem : TipItem {
    /// The last level for which the tip is shown.
    int levelIndex = 0;

    REFLECT(VenueTipItem, TipItem, levelIndex);
};

/// The tips for any loading screen.
struct TipsList : Table {
    std::vector<TipItem> repeatingTips;

    std::vector<TipItem> GetTips() const { return repeatingTips; }

    void Check() const override;

    REFLECT(TipsList, Table, repeatingTips);
};

/// The tips for the levels of one venue.
struct VenueTipsList : TipsList {
    VenueEnum venueID = VenueEnum::PotionShop;
    std::vector<VenueTipItem> venueTips;

    using TipsList::GetTips;
    /// Leaves out those that the player is past.
    std::vector<VenueTipItem> GetTips(int currentLevel) const;

    void Check() const override;

    REFLECT(VenueTipsList, TipsList, venueID, venueTips);
};

}  // namespace Fizzwick2
