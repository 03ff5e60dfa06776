/*
 * Fills the recipe book with the ingredients and recipes unlocked so far, then calls ToggleItem on
 * the listed recipes at a fixed interval. The buttons only publish signals, which RecipeListUIRoot
 * answers by closing the book.
 */
#include "screens/level/recipes/RecipeListFrame.h"

#include "screens/level/LevelScreenSignals.h"

namespace Fizzwick2 {
namespace {

constexpr float VariantSeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(RecipeListFrame);

void RecipeListFrame::ShowRecipes(const RecipeList& book, int furthestLevel) {
    LoadIngredients(book, furthestLevel);
    LoadRecipes(book, furthestLevel);
    Show();
    StartRoutine(ToggleRoutine());
}

void RecipeListFrame::LoadIngredients(const RecipeList& book, int furthestLevel) {
    std::size_t listed = 0;
    for (const RecipeIngredient& ingredient : book.ingredients) {
        // Reaching the unlock level is enough: at level 5, an ingredient with levelUnlock 5 is
        // listed and one with 6 is not.
        if (!ingredient.showIngredients || furthestLevel < ingredient.levelUnlock) continue;
        const auto item = Instantiate<RecipeIngredientItem>(_ingredientsPrefab, _ingredientsRoot);
        item->LoadRecipeIngredient(ingredient);
        // Skipped ingredients use up no colour, so if the second of three is skipped, the others
        // get colours 0 and 1.
        item->SetColor(ColorAt(listed++));
    }
}

void RecipeListFrame::LoadRecipes(const RecipeList& book, int furthestLevel) {
    for (std::size_t i = 0; i < book.recipes.size(); ++i) {
        if (furthestLevel < book.recipes[i].levelUnlock) continue;
        const auto item = _recipeItems.emplace_back(Instantiate<RecipeRecipeItem>(_recipesPrefab, _recipesRoot));
        item->LoadComplexRecipe(book.recipes[i], book);
        item->SetColor(ColorAt(i));  // A recipe keeps its colour as others are unlocked.
    }
}

Routine RecipeListFrame::ToggleRoutine() {
    while (true) {
        // Waiting comes first, so the items keep their initial look for 1.5 seconds before they
        // toggle together.
        co_await RealSeconds(VariantSeconds);
        for (const auto& item : _recipeItems) item->ToggleItem();
    }
}

void RecipeListFrame::DidPressClose() {
    Publish<CloseRecipeList>();
}

void RecipeListFrame::DidPressBack() {
    Publish<HideRecipeList>();
}

}  // namespace Fizzwick2
