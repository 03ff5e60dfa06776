/*
 * Turns the light rays at a speed that doesn't depend on the frame rate while they are active, and
 * hides them before each trigger that goes through Act.
 */
#include "screens/collection/chests/ChestAnimation.h"

#include "engine/core/Time.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ChestAnimation);

void ChestAnimation::Update() {
    if (!_lightRays->IsActiveSelf()) return;
    _lightRays->SetLocalRotation(_lightRays->LocalRotation() + _rotationSpeed * Time::Delta());
}

void ChestAnimation::Act(const std::string& trigger) {
    _lightRays->SetActive(false);
    _animator->SetTrigger(trigger);
}

}  // namespace Fizzwick2
