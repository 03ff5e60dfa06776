#pragma once

#include "framework/Prelude.h"
#include "framework/scenes/ISceneData.h"

namespace Fizzwick2 {

/// What the recipe book is loaded with.
struct RecipeUISceneData : ISceneData {
    explicit RecipeUISceneData(int furthest) : furthestLevelCompleted(furthest) {}

    int furthestLevelCompleted;
};

}  // namespace Fizzwick2
