#pragma once

#include "commerce/analytics/AnalyticsTypes.h"
#include "level/LevelSignals.h"

namespace Fizzwick2 {

struct PlayedLevel;

/// Writes a level that has ended into the player's save. Call one of the two, once.
namespace LevelSettlement {

using WorkerSnapshots = decltype(ResultsStartSignal::snapshotSequenceDict);

/// Pays the day's takings and any first-time reward, and returns how far the workers came by it.
WorkerSnapshots ProcessLevelCompletion(PlayedLevel& level);
/// For a level that was lost or left: it pays nothing.
void ProcessLevelFailure(PlayedLevel& level, FailureReason reason);

}  // namespace LevelSettlement
}  // namespace Fizzwick2
