#pragma once

#include "engine/scene/Prefab.h"
#include "screens/player/LevelProgress.h"

namespace Fizzwick2 {

/// A line of icons with their amounts.
class RewardRows : public Component {
public:
    /// Replaces all that it holds. Amounts of nothing are left out.
    void Show(const std::vector<RewardAmount>& amounts);

private:
    Asset<Prefab> _itemPrefab;

    REFLECT(RewardRows, Component, _itemPrefab);
};

}  // namespace Fizzwick2
