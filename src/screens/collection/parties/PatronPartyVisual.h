#pragma once

#include "engine/animation/SkeletonGraphic.h"
#include "framework/Prelude.h"
#include "gamedata/patrons/PatronList.h"

namespace Fizzwick2 {

enum class PatronPartyVisualState { Idle, Walking, Revealing, Revealed, Exiting };

/// One guest on the party stage: a nameless silhouette, until they are revealed.
class PatronPartyVisual : public Component {
public:
    void Initialize(const PatronDrawResult& result);

    PatronPartyVisualState State() const { return _state; }
    const PatronDrawResult& DrawResult() const { return _drawResult; }
    const PatronData& Data() const { return *_data; }

    /// The silhouette's tint while it waits, into which it fades.
    Color GetBaseColor() const { return _baseColor; }
    void FadeIn(Color baseColor);
    void SetColor(Color color);

    /// The sway starts over after `delay`, which puts neighbours out of step.
    void Idle(float delay);
    void Walk() { Mime(PatronPartyVisualState::Walking, "walk"); }
    void Dance();
    void Reveal();
    void Exit();
    /// The exit of one who does not walk: their own effect takes them away.
    void Vanish();

private:
    void OnDestroy() override;
    void Mime(PatronPartyVisualState state, std::string_view animation);

    Ref<SkeletonGraphic> _genericGraphic;
    Ref<SkeletonGraphic> _patronGraphic;

    PatronPartyVisualState _state = PatronPartyVisualState::Idle;
    PatronDrawResult _drawResult;
    const PatronData* _data = nullptr;
    Color _baseColor;
    RoutineHandle _fading;
    Ref<GameObject> _exitEffects;  ///< In the world, not on the canvas.

    REFLECT(PatronPartyVisual, Component, _genericGraphic, _patronGraphic);
};

/// A rarity's effect, which builds up around a silhouette and bursts as it is revealed.
class PatronGachaVFX : public Component {
public:
    /// From its start to the burst.
    float Duration() const { return _burstDelay; }
    /// Unless `instant`, what was building up plays on under the burst.
    void ShowBurst(bool instant);

private:
    Ref<GameObject> _startParticles;
    Ref<GameObject> _burstParticles;
    float _burstDelay = 1;

    REFLECT(PatronGachaVFX, Component, _startParticles, _burstParticles, _burstDelay);
};

}  // namespace Fizzwick2
