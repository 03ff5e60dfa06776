/*
 * Finds a recipe book's ingredients by order value, and uses the same lookup to check that its
 * recipes refer only to listed ones.
 */
#include "gamedata/venues/RecipeList.h"

#include "gamedata/common/Require.h"

namespace Fizzwick2 {

REGISTER_TABLE(RecipeList);

const RecipeIngredient* RecipeList::IngredientForValue(int orderValue) const {
    // Searched from the back, so of two ingredients with the same value the later one is found. An
    // orderValue of 0 matches nothing.
    for (const RecipeIngredient& ingredient : ingredients | std::views::reverse) {
        if (orderValue != 0 && ingredient.value.value == orderValue) return &ingredient;
    }
    return nullptr;
}

void RecipeList::Check() const {
    for (const RecipeIngredient& ingredient : ingredients) RequireTerms(ingredient.itemKey, ingredient.tooltipKey);
    for (const ItemRecipe& recipe : recipes) {
        RequireTerms(recipe.itemKey, recipe.tooltipKey);
        Require(!recipe.outputTemplate.templateIndices.empty(), "{} makes nothing", recipe.itemKey);
        // A template part passes whatever its ingredientIndex holds, while an icon part with value
        // 0 is refused.
        for (const RecipeComplexItem& part : recipe.recipeVariant) {
            Require(part.VariantType() == VariantItemType::Template || IngredientForValue(part.ingredientIndex.value),
                    "{0} uses an ingredient that the book does not list", recipe.itemKey);
        }
    }
}

}  // namespace Fizzwick2
