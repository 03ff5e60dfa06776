#pragma once

#include "gamedata/workers/WorkerTypes.h"

namespace Fizzwick2 {

struct WorkerProgressSnapshot {
    WorkerId workerID{};
    int level = 0;
    int experience = 0;   ///< Within that level.
    int requirement = 0;  ///< For the next level; 0 at the top.
};

/// A worker's level and experience before and after one level.
struct WorkerProgressSnapshotSequence {
    WorkerProgressSnapshot previousSnapshot;
    WorkerProgressSnapshot currentSnapshot;
};

}  // namespace Fizzwick2
