/*
 * Declares the book's single page, which builds its items from prefabs under two roots and colours
 * them from one repeating cycle.
 */
#pragma once

#include "screens/level/recipes/RecipeItems.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

/// The pages of the recipe book: what the player has met so far, and how it is made.
class RecipeListFrame : public BaseFrame {
public:
    // Call it once for a frame: items are added without removing earlier ones, and another
    // toggling routine would start.
    void ShowRecipes(const RecipeList& book, int furthestLevel);

    void DidPressClose();
    void DidPressBack() override;

    void Check() const override { Require(!_colorCycle.empty(), "the recipe book needs a colour"); }

private:
    void LoadIngredients(const RecipeList& book, int furthestLevel);
    void LoadRecipes(const RecipeList& book, int furthestLevel);
    // Wraps round the cycle, so with 4 colours place 5 gets colour 1. An empty cycle would make
    // this a division by zero, hence Check.
    Color ColorAt(std::size_t place) const { return _colorCycle[place % _colorCycle.size()]; }
    Routine ToggleRoutine();

    Ref<GameObject> _ingredientsRoot;
    Asset<Prefab> _ingredientsPrefab;
    Ref<GameObject> _recipesRoot;
    Asset<Prefab> _recipesPrefab;
    std::vector<Color> _colorCycle;

    std::vector<Ref<RecipeRecipeItem>> _recipeItems;

    REFLECT(RecipeListFrame, BaseFrame, _ingredientsRoot, _ingredientsPrefab, _recipesRoot, _recipesPrefab, _colorCycle,
            DidPressClose);
};

}  // namespace Fizzwick2
