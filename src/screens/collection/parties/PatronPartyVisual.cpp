/*
 * Drives one party guest through two skeletons: a generic one that idles, walks and dances, and
 * the patron's own, which replaces it in Reveal. Initialize must come first, since it looks up the
 * patron data that revealing and vanishing read. Each step also records a state for the stage to
 * query. Leaving is either Exit, a walk by the revealed figure, or Vanish, which hands the figure
 * to a separately created effect.
 */
#include "screens/collection/parties/PatronPartyVisual.h"

#include "engine/core/Random.h"
#include "framework/motion/Lerper.h"
#include "gamedata/patrons/PatronDataController.h"
#include "level/patrons/PatronEffects.h"
#include "screens/collection/CastDisplay.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {
namespace {

constexpr std::array Skins{"A", "B", "C"};
constexpr std::array Dances{"dance_1", "dance_2", "dance_3"};
constexpr float FadeSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(PatronPartyVisual);
REGISTER_COMPONENT(PatronGachaVFX);

void PatronPartyVisual::Initialize(const PatronDrawResult& result) {
    _drawResult = result;
    _data = &PatronDataController::Get().GetPatronDataForSaveKey(result.key);
    _patronGraphic->SetRig(_data->skeletonDataAssetKey.Get<Rig>());
    _genericGraphic->SetSkin(Random::Pick(Skins));
}

void PatronPartyVisual::FadeIn(Color baseColor) {
    _baseColor = baseColor;
    RestartRoutine(_fading, Lerper::LerpingColor(_genericGraphic, baseColor.WithAlpha(0), baseColor, FadeSeconds));
}

void PatronPartyVisual::SetColor(Color color) {
    // A fade still running would go on writing its own colours over this one.
    _fading.Stop();
    _genericGraphic->SetColor(color);
}

void PatronPartyVisual::Mime(PatronPartyVisualState state, std::string_view animation) {
    // Touches the generic skeleton only, so after Reveal it would animate a hidden figure.
    _state = state;
    _genericGraphic->SetAnimation(animation, true);
}

void PatronPartyVisual::Idle(float delay) {
    Mime(PatronPartyVisualState::Idle, "idle");
    _genericGraphic->AddAnimation("idle", true, delay);
}

void PatronPartyVisual::Dance() {
    Mime(PatronPartyVisualState::Revealing, Random::Pick(Dances));
}

void PatronPartyVisual::Reveal() {
    _state = PatronPartyVisualState::Revealed;
    _genericGraphic->Owner()->SetActive(false);
    _patronGraphic->Owner()->SetActive(true);
    CheerUp(*_patronGraphic);
    AudioManager::Get().PlayPatronVoice(_data->patronVoiceID, PatronEmotion::Happy_Satisfied);
}

void PatronPartyVisual::Exit() {
    _state = PatronPartyVisualState::Exiting;
    // Plays on the patron's own skeleton, which is activated in Reveal.
    _patronGraphic->SetAnimation("walk_happy", true);
}

void PatronPartyVisual::Vanish() {
    _state = PatronPartyVisualState::Exiting;
    // Without an effect of their own, the guest is simply switched off.
    if (!_data->UsePatronEffects()) return Owner()->SetActive(false);
    _exitEffects = Instantiate(_data->patronEffectsObject);
    _exitEffects->SetPosition(Owner()->Position());
    const auto effects = _exitEffects->GetComponent<PatronEffects>();
    effects->SetSortingLayers("Party");
    effects->StartRoutine(effects->PlayingExit(Owner()));
}

void PatronPartyVisual::OnDestroy() {
    // The effect is a separate instance, so it is destroyed along with the guest. It exists only
    // if Vanish created one.
    if (_exitEffects) Destroy(_exitEffects);
}

void PatronGachaVFX::ShowBurst(bool instant) {
    if (instant) _startParticles->SetActive(false);
    _burstParticles->SetActive(true);
}

}  // namespace Fizzwick2
