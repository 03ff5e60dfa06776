#pragma once

#include <optional>

#include "engine/animation/Skeleton.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a Skeleton in the world: whole at its sorting order, or in two halves with an order each.
class SkeletonRenderer final : public Renderer, public Skeleton {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material) { _material = material; }

    /// Sorts the halves apart. SortingOrder is the back half's from then on.
    void SetSortingOrders(int front, int back);
    int FrontSortingOrder() const { return _frontOrder.value_or(SortingOrder()); }

    void Paint(Painter& painter) override;
    void PaintHalf(Painter& painter, RigHalf half) const;
    void Check() const override { CheckNames(); }

private:
    void OnEnable() override;

    Color _color;
    Material _material;
    std::optional<int> _frontOrder;

    REFLECT(SkeletonRenderer, Renderer, _rig, _animation, _loop, _skin, _timeScale, _unscaled, _color, _material,
            _frontOrder, Play, Loop, SetSkin);
};

}  // namespace Engine
