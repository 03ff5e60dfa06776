/*
 * Keeps whether a pointer is held and whether it is over the control; pressed means both. SetPress
 * notes the time at which that ends, from which SquashAmount derives a damped swing, and Modify
 * turns the amount into a warp and a shade for everything under the control.
 */
#include "engine/ui/Control.h"

#include <cmath>

#include "engine/render/Material.h"

namespace Engine {
namespace {

constexpr Vec2 PressedShrink{0.05f, 0.09f};
constexpr float PressedShade = 0.1f;
/// A larger control is squashed by only as many units as one of this size.
constexpr float FullSquashSize = 240;
/// Wider than this it is a backdrop, whose edges must stay where they are.
constexpr float WidestSquashed = 1000;
constexpr float SpringSeconds = 0.3f;
constexpr float SpringDamping = 14;
constexpr float SpringFrequency = 26;

}  // namespace

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    if (IsInteractable()) SetPress(true, true);
}

void Control::OnDisable() {
    _held = false;
    _releaseTime.reset();
}

void Control::SetPress(bool held, bool over) {
    // Must run before the fields change, as IsPressed reads them.
    if (IsPressed() && !(held && over)) _releaseTime = Time::UnscaledNow();
    _held = held;
    _over = over;
}

float Control::SquashAmount() const {
    if (IsPressed()) return 1;
    const float elapsed = _releaseTime ? static_cast<float>(Time::UnscaledNow() - *_releaseTime) : SpringSeconds;
    // Swings below 0 on the way: after 0.12 seconds it is about -0.19, which makes the control
    // slightly larger than at rest.
    return elapsed >= SpringSeconds ? 0 : std::exp(-SpringDamping * elapsed) * std::cos(SpringFrequency * elapsed);
}

void Control::Modify(CanvasState& state) const {
    if (!_interactable && _greyWhenDisabled) state.grey = DisabledGreyShare;
    const float amount = _squash ? SquashAmount() : 0;
    if (amount == 0) return;
    const Rect bounds = Bounds();
    if (bounds.Width() > WidestSquashed) return;

    // At full press, widths of 240 and 480 both lose 12 units, while 100 loses 5.
    const Vec2 scale = 1.0f - PressedShrink * amount * FullSquashSize / glm::max(bounds.Size(), FullSquashSize);
    const Vec2 center = Owner()->TransformPoint(bounds.Center());
    // This offset keeps the centre in place while the rest shrinks towards it.
    state.warp = state.warp * Affine::From(center - center * scale, 0, scale);
    const float shade = 1 - PressedShade * std::max(amount, 0.0f);
    state.tint = state.tint * Color{shade, shade, shade, 1};
}

}  // namespace Engine
