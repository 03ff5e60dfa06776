#pragma once

#include "guidance/dialogue/DialogueTrigger.h"

namespace Fizzwick2 {

/// Start the dialogue of a trigger.
struct DialogueStartSignal {
    DialogueTrigger trigger{};
};

/// A dialogue finished.
struct OnDialogueCompleted {};

/// The dialogue dims or restores the venue lighting over a duration.
struct LightingVisibilitySignal {
    bool visible = false;
    float transitionDuration = 0;
};

}  // namespace Fizzwick2
