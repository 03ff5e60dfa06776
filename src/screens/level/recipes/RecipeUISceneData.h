#pragma once

#include "framework/Prelude.h"
#include "framework/scenes/ISceneData.h"
#include "gamedata/venues/RecipeList.h"

namespace Fizzwick2 {

/// What the recipe book is loaded with: the book of the venue being played, and how far the player has come there.
struct RecipeUISceneData : ISceneData {
    RecipeUISceneData(Asset<RecipeList> book, int furthest)
        : recipes(std::move(book)), furthestLevelCompleted(furthest) {}

    Asset<RecipeList> recipes;
    int furthestLevelCompleted;
};

}  // namespace Fizzwick2
