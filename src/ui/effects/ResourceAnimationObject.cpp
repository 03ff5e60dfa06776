/*
 * Spins an icon frame by frame and fades it in or out together with its particle trail. The spin
 * and the fade share no state, so they can run at the same time.
 */
#include "ui/effects/ResourceAnimationObject.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/motion/Lerper.h"

namespace Fizzwick2 {
namespace {

constexpr float MinRotationSpeed = 270;
constexpr float MaxRotationSpeed = 450;

}  // namespace

REGISTER_COMPONENT(ResourceAnimationObject);

void ResourceAnimationObject::SetRotating(bool rotating, bool randomize) {
    _rotating = rotating;
    // Without randomize the last speed stays, 315 at first.
    if (randomize) _rotationSpeed = Random::Range(MinRotationSpeed, MaxRotationSpeed);
}

void ResourceAnimationObject::Update() {
    if (_rotating) Owner()->SetLocalRotation(Owner()->LocalRotation() + _rotationSpeed * Time::Delta());
}

Routine ResourceAnimationObject::Fading(float duration, Curve curve, bool in) {
    // Read before the trail is hidden, or a fade in could not tell whether to bring it back. A
    // fade out leaves the trail on until the icon is clear.
    const bool hadParticles = _manaParticles->IsActiveSelf();
    if (in) _manaParticles->SetActive(false);
    co_await Lerper::LerpingColor(_icon, in ? Color::Clear() : Color::White(), in ? Color::White() : Color::Clear(),
                                  duration, curve);
    _manaParticles->SetActive(in && hadParticles);
}

}  // namespace Fizzwick2
