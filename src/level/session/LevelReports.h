#pragma once

#include "commerce/analytics/AnalyticsTypes.h"

namespace Fizzwick2 {

struct LevelReward;
struct PlayedLevel;

/// What analytics is told about a level.
namespace LevelReports {

void Started(const PlayedLevel& level);
void RewardClaimed(const PlayedLevel& level, const LevelReward& reward);
// For a normal level these two also note that it has been tried.
void Completed(const PlayedLevel& level);
void Failed(const PlayedLevel& level, FailureReason reason);

}  // namespace LevelReports
}  // namespace Fizzwick2
