/*
 * Plays a flask's pictures, movement, particles and sounds from the values it is handed, and keeps
 * no record of the contents itself. Show swaps the still layers, while Fill starts a pour and
 * tints its effects. A pour needs Fill first and Show second, so that the old liquid can be seen
 * beneath the new.
 */
#include "stations/davezize/BottleAnimation.h"

#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(BottleAnimation);

using Common::AudioId;

void BottleAnimation::Show(BottleType type, int orderValue) {
    const BottleAsset asset = _bottleList->GetBottleAsset(type, orderValue, BottleLevels::Current(type));
    // Each layer is set on every call, so a null sprite clears what a former drink left there.
    _empty->SetSprite(asset.empty);
    _lower->SetSprite(asset.lower);
    _upper->SetSprite(asset.upper);
    _cork->SetSprite(asset.cork);
    _outline->SetSprite(asset.outline);
    _ribbon->SetSprite(asset.ribbon);
}

void BottleAnimation::Fill(Bulb bulb, int mixture, const Pour& pour) {
    const FillList& fills = _bottleList->Fills();
    // The entry is used without a null check, so the pour needs at least one first-layer colour.
    const Color poured = fills.FillForKey(pour.fillValue)->color;
    _previous->SetSprite(_lower->GetSprite());
    _cup->SetSprite(pour.cup);
    _stream->SetColor(poured);
    _splash->SetStartColor(poured);
    _fillAnimation->Play(bulb == Bulb::Lower ? "Fill" : "FillUpper");
    _placeAnimation->SetTrigger("Gulp");

    // Effects count from level 1. Essence level 2 switches on the first two and switches off a
    // third, and the tint moves towards white by 0.3, 0.6 and 0.9.
    for (int level = 1; const Ref<ParticleSystem>& effect : bulb == Bulb::Lower ? _lowerEffects : _upperEffects) {
        effect->SetStartColor(Lerp(fills.FillForKey(mixture)->color, Color::White(), 0.3f * static_cast<float>(level)));
        effect->Owner()->SetActive(level++ <= pour.essenceLevel);
    }
}

void BottleAnimation::Touched() {
    _fillAnimation->Play("Skip");
}

void BottleAnimation::ResetState() {
    Touched();
    for (const auto* effects : {&_lowerEffects, &_upperEffects}) {
        for (const Ref<ParticleSystem>& effect : *effects) effect->Owner()->SetActive(false);
    }
}

void BottleAnimation::PlaceOnShelf() {
    _placeAnimation->SetTrigger("Place");
    AudioManager::Get().PlaySFX(AudioId::PlaceTabletop);
}

void BottleAnimation::PlaceCork() {
    // Ends a running pour, so that the cork goes onto a flask that already looks full.
    Touched();
    _corkAnimation->SetTrigger("Place");
    _placeAnimation->SetTrigger("Gulp");
    AudioManager::Get().PlaySFX(AudioId::PlaceCork);
}

void BottleAnimation::PlaceRibbon() {
    _ribbonAnimation->SetTrigger("Place");
    _placeAnimation->SetTrigger("Gulp");
    AudioManager::Get().PlaySFX(AudioId::PlaceSqueak);
}

}  // namespace Fizzwick2
