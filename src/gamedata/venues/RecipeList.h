#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Table.h"
#include "engine/scene/Prefab.h"
#include "gamedata/catalogue/IconSprite.h"
#include "gamedata/levels/Order.h"

namespace Fizzwick2 {

enum class VariantItemType { Icon, Template };

struct RecipeBase {
    /// Term keys of its name and its tooltip.
    std::string itemKey;
    std::string tooltipKey;
    /// How many of the venue's levels reveal it.
    int levelUnlock = 0;

    REFLECT_RECORD(RecipeBase, itemKey, tooltipKey, levelUnlock);
};

struct RecipeIngredient : RecipeBase {
    /// The order value by which recipes name it; 0 when none does.
    Order value;
    /// Whether the book lists it on its own as well.
    bool showIngredients = true;
    IconSprite iconSprite;

    REFLECT(RecipeIngredient, RecipeBase, value, showIngredients, iconSprite);
};

/// A thumbnail of an item, and the order values that it cycles through.
struct RecipeTemplateItem {
    Asset<Prefab> ingredientTemplate;
    std::vector<Order> templateIndices;

    REFLECT_RECORD(RecipeTemplateItem, ingredientTemplate, templateIndices);
};

/// One part of a recipe: an ingredient's icon, or a thumbnail of something half made.
struct RecipeComplexItem {
    Order ingredientIndex;
    RecipeTemplateItem variantItem;

    VariantItemType VariantType() const {
        return variantItem.templateIndices.empty() ? VariantItemType::Icon : VariantItemType::Template;
    }

    REFLECT_RECORD(RecipeComplexItem, ingredientIndex, variantItem);
};

struct ItemRecipe : RecipeBase {
    RecipeTemplateItem outputTemplate;
    std::vector<RecipeComplexItem> recipeVariant;

    REFLECT(ItemRecipe, RecipeBase, outputTemplate, recipeVariant);
};

/// The recipe book of a venue.
struct RecipeList : Table {
    std::vector<RecipeIngredient> ingredients;
    std::vector<ItemRecipe> recipes;

    /// Null when no ingredient has that order value.
    const RecipeIngredient* IngredientForValue(int orderValue) const;

    void Check() const override;

    REFLECT(RecipeList, Table, ingredients, recipes);
};

}  // namespace Fizzwick2
