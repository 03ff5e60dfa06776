#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "stations/davezize/BottleList.h"

namespace Fizzwick2 {

/// Essence going into a flask.
struct Pour {
    int fillValue = 0;
    /// 1 glows, 2 also bubbles and 3 also sparkles.
    int essenceLevel = 1;
    /// The cup that is shown tipping it in, if it came from one.
    Asset<Sprite> cup;
};

/// Everything that is seen and heard of a flask.
class BottleAnimation : public Component {
public:
    enum class Bulb { Lower, Upper };

    void Show(BottleType type, int orderValue);
    /// The new contents of a bulb rise over the old. Call it before Show.
    void Fill(Bulb bulb, int mixture, const Pour& pour);
    /// Skips to the end of a pour.
    void Touched();
    /// Ends a pour, and every glow and bubble.
    void ResetState();

    void PlaceOnShelf();
    void PlaceCork();
    void PlaceRibbon();
    void Highlight(bool on) { _placeAnimation->SetBool("Highlight", on); }

private:
    Asset<BottleList> _bottleList;
    Ref<SpriteRenderer> _empty, _previous, _lower, _upper, _cork, _outline, _ribbon;
    Ref<SpriteRenderer> _cup, _stream;
    Ref<ParticleSystem> _splash;
    /// One for each essence level.
    std::vector<Ref<ParticleSystem>> _lowerEffects, _upperEffects;
    Ref<Animator> _fillAnimation, _placeAnimation, _corkAnimation, _ribbonAnimation;

    REFLECT(BottleAnimation, Component, _bottleList, _empty, _previous, _lower, _upper, _cork, _outline, _ribbon, _cup,
            _stream, _splash, _lowerEffects, _upperEffects, _fillAnimation, _placeAnimation, _corkAnimation,
            _ribbonAnimation);
};

}  // namespace Fizzwick2
