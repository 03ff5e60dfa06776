/*
 * Sizes objects by their content or by a ratio of width to height, when the layout pass calls
 * Arrange.
 */
#include "engine/ui/layout/Fitters.h"

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

REGISTER_COMPONENT(ContentSizeFitter);
REGISTER_COMPONENT(AspectRatioFitter);

void ContentSizeFitter::Arrange(Axis axis) {
    GameObject& object = *Owner();
    // A managing group sets this size itself, and the two would overwrite each other.
    if (!Fits(axis) || LayoutGroup::Manages(object)) return;
    const float length = DemandOf(object, axis).preferred;
    if (length == object.Size()[axis]) return;
    AutoSize::Resize(object, axis, length);
    // The group may have had its turn already, at the old size.
    if (const Ref<LayoutGroup> group = GetComponent<LayoutGroup>(); group && group->IsEnabled()) group->Arrange(axis);
}

void AspectRatioFitter::Arrange(Axis /*axis*/) {
    // Written as a negation so that NaN is turned away too.
    if (!(_aspectRatio > 0) || std::isinf(_aspectRatio)) return;
    GameObject& object = *Owner();
    if (_mode == AspectMode::WidthControlsHeight)
        return AutoSize::Resize(object, AxisY, object.Size().x / _aspectRatio);
    if (_mode == AspectMode::HeightControlsWidth)
        return AutoSize::Resize(object, AxisX, object.Size().y * _aspectRatio);
    if (!object.Parent()) return;
    const Vec2 room = object.Parent()->Size();
    // Candidate heights: in a parent of 400 by 300 at ratio 2 they are 300 and 200, so fitting
    // inside gives 400 by 200 and enveloping 600 by 300.
    const auto [inside, around] = std::minmax({room.y, room.x / _aspectRatio});
    object.SetSize(Vec2(_aspectRatio, 1) * (_mode == AspectMode::FitInParent ? inside : around));
}

}  // namespace Engine
