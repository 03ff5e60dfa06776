/*
 * Times the particles and sounds around a patron's arrival and departure. Each routine is a
 * sequence of waits, so a caller that awaits one resumes when that stage is over. PlayingExit has
 * to come last, as it destroys the object that these effects belong to.
 */
#include "level/patrons/AeonEffects.h"

#include "framework/motion/Lerper.h"
#include "level/patrons/Patron.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(AeonEffects);

namespace {

constexpr float ChimeSeconds = 0.3f;
constexpr float ChimeToFlashSeconds = 1.63f;
constexpr float AngryFarewellSeconds = 0.0167f;
constexpr float FarewellSeconds = 0.13f;
constexpr float ExitSeconds = 2;
constexpr float ShrinkSeconds = 0.25f;
constexpr float AfterglowSeconds = 1;

}  // namespace

Routine AeonEffects::PlayIntro(Ref<Patron> patron, Vec2 targetPosition) {
    Owner()->SetPosition(targetPosition);
    patron->Owner()->SetPosition(targetPosition);
    // Hidden until the flash, 0.3 + 1.63 = 1.93 seconds in.
    patron->Owner()->SetActive(false);
    _entranceParticles->SetActive(true);
    co_await Seconds(ChimeSeconds);
    AudioManager::Get().PlaySFX(AudioId::AeonEntrance);
    co_await Seconds(ChimeToFlashSeconds);
    patron->Owner()->SetActive(true);
}

Routine AeonEffects::PlayTransitionToExit(Ref<Patron> patron) {
    co_await Seconds(patron->Happiness() == PatronHappiness::Angry ? AngryFarewellSeconds : FarewellSeconds);
    _exitParticles->SetActive(true);
    AudioManager::Get().PlaySFX(AudioId::AeonExit);
}

Routine AeonEffects::PlayExit() {
    // Just a pause of 2 seconds; the exit particles are switched on in PlayTransitionToExit.
    co_await Seconds(ExitSeconds);
}

Routine AeonEffects::PlayingExit(Ref<GameObject> figure) {
    co_await Lerper::LerpingScale(figure, figure->LocalScale(), {0, 0}, ShrinkSeconds, Curve::EaseInExp);
    _exitParticles->SetActive(true);
    // Gives the particles a second before the object is destroyed.
    co_await Seconds(AfterglowSeconds);
    Destroy(Owner());
}

}  // namespace Fizzwick2
