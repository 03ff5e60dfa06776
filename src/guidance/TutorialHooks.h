#pragma once

namespace Fizzwick2 {

/// A patron reached its seat and ordered.
struct PatronSpawnedSignal {
    int positionIndex = 0;
};

/// A loiterer came in.
struct LoitererSpawnedSignal {
    int positionIndex = 0;
};

/// A thief came for the payment at a coin table.
struct TutorialThiefSpawnedSignal {
    int coinTableIndex = 0;
};

/// A payment was placed while more than three seats hold uncollected payments and patrons are queued.
struct TableFullWithPaymentsSignal {};

/// A worker spirit animation finished.
struct TutorialWorkerSpiritAnimationDone {};

/// The level details of a level with three stars opened.
struct TutorialMapThreeStarLevelOpened {};

/// The name chooser closed.
struct NameChooserUIClosedSignal {};

}  // namespace Fizzwick2
