#pragma once

#include "screens/collection/RewardBurst.h"
#include "screens/collection/chests/ChestDrawItem.h"
#include "ui/bars/ProgressGroup.h"

namespace Fizzwick2 {

/// The total that a chest's reward adds to, and its count-up. Only coins, gems and patron tokens have one.
class ChestTally : public Component {
public:
    /// Shows the total as it was before the reward, and counts it up once the icons from `source` arrive.
    void StartCountUp(const ChestDrawTypeInfo& reward, Vec2 source);
    void ShowFinal(const ChestDrawTypeInfo& reward);
    void StopCountUp();
    /// A count-up runs on unseen.
    void HideGroups();

private:
    /// Draws the total at a share of the count-up, from 0 to 1.
    using Display = std::function<void(float)>;

    /// Shows the reward's group. Empty if it has none.
    Display Open(const ChestDrawTypeInfo& reward);
    Routine CountUp(Display display, Promise firstArrival);

    Ref<LevelProgressGroup> _patronGroup;
    Ref<ProgressGroup> _coinGroup;
    Ref<ProgressGroup> _gemGroup;
    Ref<RewardBurst> _burst;

    RoutineHandle _countingRoutine;

    REFLECT(ChestTally, Component, _patronGroup, _coinGroup, _gemGroup, _burst);
};

}  // namespace Fizzwick2
