/*
 * Fills the recipe book's entries: a title and tooltip for each, plus a picture for an ingredient
 * or a row of parts for a recipe. Thumbnails built from templates are remembered by AddPrefab, and
 * ToggleItem later steps all of them through their variants together. A recipe is loaded once per
 * item, since loading adds to what is there.
 */
#include "screens/level/recipes/RecipeItems.h"

#include <algorithm>

#include "stations/common/BaseThumbnail.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

constexpr float TooltipSeconds = 4;

}  // namespace

REGISTER_COMPONENT(RecipeIngredientItem);
REGISTER_COMPONENT(RecipeRecipeItem);

void RecipeBaseItem::SetInfo(const RecipeBase& entry) {
    _titleText->SetTerm(entry.itemKey);
    _bubble->SetTooltip(Translate(entry.tooltipKey));
}

void RecipeBaseItem::ShowTooltip() {
    _bubble->ShowTooltipTimed(TooltipSeconds);
}

void RecipeIngredientItem::LoadRecipeIngredient(const RecipeIngredient& ingredient) {
    SetInfo(ingredient);
    _thumbImage->SetIconSprite(ingredient.iconSprite, IconSpriteSize::XLSprite);
}

void RecipeRecipeItem::LoadComplexRecipe(const ItemRecipe& recipe, const RecipeList& book) {
    SetInfo(recipe);
    // The finished item joins the variants too, so it changes in step with its parts.
    AddPrefab(recipe.outputTemplate, _thumbRoot);
    for (const RecipeComplexItem& part : recipe.recipeVariant) {
        // Puts an operand before each part but the first: three parts get two operands.
        if (&part != &recipe.recipeVariant.front()) Instantiate(_operandPrefab, _listRoot);
        if (part.VariantType() == VariantItemType::Template) {
            AddPrefab(part.variantItem, _listRoot);
        } else if (const RecipeIngredient* ingredient = book.IngredientForValue(part.ingredientIndex.value)) {
            Instantiate<IconImage>(_imagePrefab, _listRoot)
                ->SetIconSprite(ingredient->iconSprite, IconSpriteSize::XLSprite);
        }
    }
}

void RecipeRecipeItem::AddPrefab(const RecipeTemplateItem& item, Ref<GameObject> parent) {
    const auto thumbnail = Instantiate<BaseThumbnail>(item.ingredientTemplate, parent);
    // Throws on a template without indices, which also keeps the division in ToggleItem from being
    // by zero.
    thumbnail->LoadDefaultValue(item.templateIndices.at(0).value);
    _variants.push_back({thumbnail, item.templateIndices});
}

void RecipeRecipeItem::ToggleItem() {
    const auto shortest =
        std::ranges::min_element(_variants, {}, [](const auto& variant) { return variant.indices.size(); });
    // Wraps at the shortest list, so the index fits them all: with lists of 3 and 2 it goes 0, 1,
    // 0. Needs a loaded recipe, as there is otherwise no shortest list.
    _index = (_index + 1) % shortest->indices.size();
    for (const auto& [thumbnail, indices] : _variants) thumbnail->LoadDefaultValue(indices[_index].value);
}

}  // namespace Fizzwick2
