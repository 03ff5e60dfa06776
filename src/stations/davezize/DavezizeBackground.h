#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/motion/Curve.h"
#include "stations/common/VenueRoot.h"

namespace Fizzwick2 {

/// A window with its view, the light that falls through it and the dust in that light.
class DavezizeWindow : public Component {
public:
    /// From 0 for day to 1 for night.
    void SetNight(float night);

private:
    void Awake() override;
    void Show();

    /// The view at night, which fades in over the day's.
    Ref<SpriteRenderer> _spriteReplacement;
    Ref<SpriteRenderer> _dayLight, _nightLight;
    Ref<ParticleSystem> _dustParticles;

    float _night = 0;
    /// The lights make way for a dialogue.
    float _brightness = 1;
    RoutineHandle _fade;

    REFLECT(DavezizeWindow, Component, _spriteReplacement, _dayLight, _nightLight, _dustParticles);
};

/// Turns the room from day to night.
class DavezizeBackgroundHandler : public Component {
public:
    void SwitchToDay();
    void TransitionToNight();

private:
    void SetWindows(float night);
    Routine DarkenRoom();

    std::vector<Ref<DavezizeWindow>> _windows;
    Ref<SpriteRenderer> _darkOverlayRenderer;
    Color _dayOverlayColor = Color::Clear();
    Color _nightOverlayColor{0, 0, 0, 0.8f};
    float _transitionDuration = 3;
    Curve _transitionCurve = Curve::Linear;

    REFLECT(DavezizeBackgroundHandler, Component, _windows, _darkOverlayRenderer, _dayOverlayColor, _nightOverlayColor,
            _transitionDuration, _transitionCurve);
};

/// The root of the potion shop, where night falls when the shop closes.
class DavezizePotionsRoot : public VenueRoot {
private:
    Routine InitializeRoutine() override;

    Ref<DavezizeBackgroundHandler> _backgroundHandler;

    REFLECT(DavezizePotionsRoot, VenueRoot, _backgroundHandler);
};

}  // namespace Fizzwick2
