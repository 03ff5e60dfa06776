#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "gamedata/catalogue/ReferenceLists.h"
#include "stations/StationSignals.h"

namespace Fizzwick2 {

/// The dial over a station that is at work. The station shows and hides its object.
class Timer : public Component {
public:
    void UpdateProgress(float progress) { _fillImage->SetFillAmount(progress); }
    /// Shows the dial, fills it in so many scaled seconds, and hides it again.
    Routine Run(float seconds);

private:
    Ref<SpriteRenderer> _fillImage;

    REFLECT(Timer, Component, _fillImage);
};

/// The dial over something that cooks: it fills once until the thing is done, and again until it is ruined.
class BurnTimer : public Component {
public:
    /// Leaves it hidden.
    void LoadTimer(const GrillTimerReference& looks);
    void UpdateProgress(float progress);
    /// States count only in their order, and a new round needs Burnt or Hide first.
    void UpdateState(BurnState state);
    void Hide() { UpdateState(BurnState::Burnt); }

private:
    void Wear(const TimerImageReference& look);

    Ref<Image> _fillImage, _fillIcon, _fillOverlay, _fillBG, _timerBG;

    GrillTimerReference _grillTimerReference;
    BurnState _state = BurnState::Burnt;

    REFLECT(BurnTimer, Component, _fillImage, _fillIcon, _fillOverlay, _fillBG, _timerBG);
};

}  // namespace Fizzwick2
