#pragma once

#include <optional>

#include "engine/render/Fill.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Shows a sprite in the world with its pivot on the object, 120 of its grid units to a world unit.
class SpriteRenderer : public Renderer {
public:
    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material) { _material = material; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    Vec2 Size() const { return GridRect().Size(); }
    /// In grid units. A sprite made to tile is repeated over it, and any other stretched, keeping its border.
    void SetSize(std::optional<Vec2> size) { _size = size; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }

    /// The upright rectangle around it in the world; a point if there is no sprite.
    Rect Bounds() const;

    void Paint(Painter& painter) override;

private:
    Affine GridToWorld() const;
    Rect GridRect() const;

    Asset<Sprite> _sprite;
    Color _color;
    Material _material;
    std::optional<Vec2> _size;
    FillMethod _fillMethod = FillMethod::FromLeft;
    float _fillAmount = 1;
    bool _flipX = false;
    bool _flipY = false;

    REFLECT(SpriteRenderer, Renderer, _sprite, _color, _material, _size, _fillMethod, _fillAmount, _flipX, _flipY);
};

/// A sprite that is not shown itself, but through which the renderers that name it as their `mask` are seen.
class SpriteMask : public SpriteRenderer {
public:
    bool IsSeenBy(const Camera&) const override { return false; }

    REFLECT(SpriteMask, SpriteRenderer);
};

}  // namespace Engine
