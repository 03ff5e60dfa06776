#pragma once

#include "gamedata/workers/WorkerList.h"
#include "ui/bars/ProgressGroup.h"
#include "ui/tooltips/StatsSkillItem.h"

namespace Fizzwick2 {

enum class GaugeSize { Small, Large };

/// Fills a gauge with a worker's level and experience.
void ShowWorkerLevel(LevelIconProgressGroup& gauge, const WorkerData& worker, GaugeSize size = GaugeSize::Large);
int LevelOf(const WorkerData& worker);
const IconSprite& IconForWorkerLevel(int level);

enum class NextLevelLine { Omit, Show };

/// Fills a row for each of a worker's abilities, and hides the rest.
void ShowWorkerAbilities(const std::vector<Ref<StatsSkillItem>>& rows, const WorkerData& worker, NextLevelLine next);

}  // namespace Fizzwick2
