#pragma once

#include "engine/core/Promise.h"
#include "framework/Prelude.h"
#include "framework/scenes/ISceneData.h"

namespace Fizzwick2 {

/// What the age prompt is loaded with.
struct AgePromptSceneData : ISceneData {
    explicit AgePromptSceneData(Deferred answered = {}) : loadSequencePromise(answered) {}

    Deferred loadSequencePromise;  ///< Resolved once the prompt has gone.
};

}  // namespace Fizzwick2
