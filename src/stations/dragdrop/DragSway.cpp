/*
 * Turns the sideways speed of a lifted item into a lean of its picture, and eases lean and size
 * back to rest once it is lowered.
 */
#include "stations/dragdrop/DragSway.h"

#include "stations/dragdrop/Draggable.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(DragSway);

namespace {

constexpr float DegreesPerSpeed = 2.4f;
constexpr float MostDegrees = 22;
/// The gap to the wanted pose shrinks by e to the power of this each second.
constexpr float Stiffness = 18;

}  // namespace

void DragSway::OnEnable() {
    _item = GetComponentInParent<Draggable>();
    _wasLifted = false;
    Owner()->SetLocalScale(1);
    Owner()->SetLocalRotation(0);
}

void DragSway::LateUpdate() {
    if (Time::Delta() <= 0) return;
    const bool lifted = _item->IsLifted();
    const float x = _item->Owner()->Position().x;
    // Needs two lifted frames in a row, so the first frame after pick-up gives no swing.
    const float speed = lifted && _wasLifted ? (x - _lastX) / Time::Delta() : 0;
    _lastX = x;
    _wasLifted = lifted;

    const float step = 1 - std::exp(-Stiffness * Time::Delta());
    // Moving right at 5 units a second leans the picture to -12 degrees; from about 9.2 the limit
    // of 22 holds.
    const float lean = std::clamp(-speed * DegreesPerSpeed, -MostDegrees, MostDegrees);
    Owner()->SetLocalRotation(Lerp(Owner()->LocalRotation(), lean, step));
    Owner()->SetLocalScale(Lerp(Owner()->LocalScale().x, lifted ? _liftedScale : 1, step));
}

}  // namespace Fizzwick2
