#pragma once

#include <vector>

#include "engine/ui/Label.h"
#include "gamedata/venues/RecipeList.h"
#include "ui/icons/IconImage.h"
#include "ui/tooltips/TooltipBubble.h"

namespace Fizzwick2 {

class BaseThumbnail;

/// An entry of the recipe book, which says more about itself when pressed.
class RecipeBaseItem : public Component {
public:
    void SetColor(Color color) { _bgImage->SetColor(color); }
    void ShowTooltip();

protected:
    void SetInfo(const RecipeBase& entry);

private:
    Ref<Label> _titleText;
    Ref<TooltipBubble> _bubble;
    Ref<Image> _bgImage;

    REFLECT(RecipeBaseItem, Component, _titleText, _bubble, _bgImage, ShowTooltip);
};

class RecipeIngredientItem : public RecipeBaseItem {
public:
    void LoadRecipeIngredient(const RecipeIngredient& ingredient);

private:
    Ref<IconImage> _thumbImage;

    REFLECT(RecipeIngredientItem, RecipeBaseItem, _thumbImage);
};

/// A finished item, and the parts that add up to it.
class RecipeRecipeItem : public RecipeBaseItem {
public:
    void LoadComplexRecipe(const ItemRecipe& recipe, const RecipeList& book);

    /// Moves all its thumbnails on to their next variant.
    void ToggleItem();

private:
    struct ThumbnailVariant {
        Ref<BaseThumbnail> thumbnail;
        std::vector<Order> indices;
    };

    void AddPrefab(const RecipeTemplateItem& item, Ref<GameObject> parent);

    Ref<GameObject> _thumbRoot;
    Ref<GameObject> _listRoot;
    Asset<Prefab> _operandPrefab;
    Asset<Prefab> _imagePrefab;

    std::vector<ThumbnailVariant> _variants;
    std::size_t _index = 0;

    REFLECT(RecipeRecipeItem, RecipeBaseItem, _thumbRoot, _listRoot, _operandPrefab, _imagePrefab);
};

}  // namespace Fizzwick2
