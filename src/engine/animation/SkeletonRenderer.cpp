/*
 * Paints the pose in one pass, or in two once a front order is set: this renderer then paints the
 * back half, and a helper component on the same object calls back into it for the front.
 */
#include "engine/animation/SkeletonRenderer.h"

namespace Engine {
namespace {

/// Gives the front half of the skeleton on its object a place of its own in the sorting order.
class SkeletonFront final : public Renderer {
public:
    void Paint(Painter& painter) override {
        // Disabling the skeleton does not disable this component, so the front half has to check
        // for itself.
        if (_skeleton && _skeleton->IsActiveAndEnabled()) _skeleton->PaintHalf(painter, RigHalf::Front);
    }

private:
    void Awake() override { _skeleton = GetComponent<SkeletonRenderer>(); }

    Ref<SkeletonRenderer> _skeleton;

    REFLECT(SkeletonFront, Renderer);
};

REGISTER_COMPONENT(SkeletonFront);

}  // namespace

REGISTER_COMPONENT(SkeletonRenderer);

void SkeletonRenderer::OnEnable() {
    Renderer::OnEnable();
    Wake(*this);
    if (_frontOrder) SetSortingOrders(*_frontOrder, SortingOrder());
}

void SkeletonRenderer::SetSortingOrders(int front, int back) {
    _frontOrder = front;
    SetSortingOrder(back);
    // OnEnable comes here each time, so a half that exists is reused; a second one would paint the
    // front twice.
    Ref<SkeletonFront> half = GetComponent<SkeletonFront>();
    if (!half) half = Owner()->AddComponent<SkeletonFront>();
    half->SetSortingLayer(GetSortingLayer());
    half->SetSortingOrder(front);
}

void SkeletonRenderer::Paint(Painter& painter) {
    PaintHalf(painter, _frontOrder ? RigHalf::Back : RigHalf::Both);
}

void SkeletonRenderer::PaintHalf(Painter& painter, RigHalf half) const {
    const Affine gridToLocal = Affine::From({0, 0}, 0, Vec2(1 / PixelsPerUnit));
    PaintPose(painter, Owner()->LocalToWorld() * gridToLocal, _color, _material, half);
}

}  // namespace Engine
