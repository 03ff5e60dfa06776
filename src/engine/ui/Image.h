#pragma once

#include "engine/render/Fill.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/AutoSize.h"

namespace Engine {

/// A sprite stretched over its object's rectangle, or, if it is given none, a flat colour. The sprite says whether it
/// is sliced or tiled. An object with no size takes the sprite's; one with only a width or a height keeps the sprite's
/// shape. One given a sprite that cannot be had, as its sheet is missing, draws nothing: it is no flat colour.
class Image : public Graphic {
public:
    const Asset<Sprite>& GetSprite() const { return _sprite.sprite; }
    void SetSprite(Asset<Sprite> sprite);
    /// Shown in place of the sprite until it is set to null again.
    void SetOverrideSprite(Asset<Sprite> sprite) { _overrideSprite = std::move(sprite); }
    /// Gives the object the sprite's own size.
    void SetNativeSize();
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? Clamp01(amount) : 0; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }

    void OnFieldsChanged() override { FollowSprite(); }

protected:
    void Awake() override { FollowSprite(); }
    void Draw(Painter& painter, const Affine& toWorld, const Brush& brush) override;
    Rect Bounds() const override;

private:
    /// A sprite named in content or set in code, which may not have been had.
    struct GivenSprite {
        Asset<Sprite> sprite;
        bool isGiven = false;

        static GivenSprite FromNode(const Node& node) { return {ReadAsset<Sprite>(node), true}; }
    };

    void FollowSprite();

    GivenSprite _sprite;
    bool _preserveAspect = false;
    bool _spritePivot = false;  ///< The object takes the sprite's pivot, so the layers of one picture line up.
    bool _tiled = false;        ///< Tiles even a sprite that is not marked for it.
    float _detailScale = 1;     ///< Of a sliced sprite's border, or of a tile.
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::FromLeft;
    float _fillStartAngle = 0;
    Asset<Sprite> _overrideSprite;
    AutoSize _autoSize;

    REFLECT(Image, Graphic, _sprite, _preserveAspect, _spritePivot, _tiled, _detailScale, _fillAmount, _fillMethod,
            _fillStartAngle, SetSprite, SetFillAmount, SetNativeSize);
};

}  // namespace Engine
