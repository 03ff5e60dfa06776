#pragma once

#include <string>

#include "framework/Prelude.h"

namespace Fizzwick2 {

class AutoDraggable;

enum class BurnState { Undercooked, Done, Burnt };
REFLECT_ENUM(BurnState, Undercooked, Done, Burnt);

enum class BottleType { Single, Double };
REFLECT_ENUM(BottleType, Single, Double);

enum class ProcessType { CookFish };
REFLECT_ENUM(ProcessType, CookFish);

/// How long a worker's spirit stays after its job at a station is done.
inline constexpr float SpiritLingerSeconds = 0.5f;

/// Touch was switched off: every dragged item is dropped.
struct DropAllDraggables {};

/// Coins were spent on throwing an item away.
struct SpendTrigger {
    float spent = 0;
};

/// An item was thrown in the trash.
struct ItemWastedTrigger {
    int orderValue = 0;
    Vec2 position;
    int discardCost = 0;
};

/// A fish finished cooking.
struct FishCookedTrigger {
    float cookingTime = 0;
};

/// A fish burnt.
struct FishBurntTrigger {
    Vec2 position;
};

/// A station item was pressed for serving by a worker ability.
struct AutoServeTrigger {
    int orderValue = 0;
    Ref<AutoDraggable> autoDraggable;
};

/// The cooking progress of one grill slot.
struct TimerCookProgress {
    int index = 0;
    float progress = 0;
};

/// The burn state of one grill slot changed.
struct TimerCookState {
    int index = 0;
    BurnState state{};
};

/// A scroll left the sigil table.
struct ScrollRemovedFromSigilTable {};

/// A bottle type ran out.
struct BottleEmpty {
    BottleType bottleType{};
};

/// A potion was mixed on a shelf position.
struct PotionMixed {
    int orderValue = 0;
    int shelfPosition = 0;
};

/// A timed process started.
struct ProcessStartedSignal {
    ProcessType processType{};
};

/// A tub started refilling.
struct ItemStartRefillSignal {
    int fillValue = 0;
};

/// A tub refilled.
struct ItemRefilledSignal {
    int fillValue = 0;
};

/// An item with an id began a drag.
struct DragStarted {
    std::string dragComponentID;
};

/// A drag ended on a drop area with an id.
struct DragDropped {
    std::string dropAreaID;
};

/// A drag ended without a valid drop.
struct DragCancelled {
    std::string dragComponentID;
};

}  // namespace Fizzwick2
