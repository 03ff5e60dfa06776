#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Graphic.h"
#include "screens/level/results/HeaderHandler.h"

namespace Fizzwick2 {

class ResultsFrame;
class WorkerResultsContainer;

// The two halves of the results. Activating one starts its animation, whose events move it on.

/// A won level: the stars flip one by one, and then the cards and the workers have their turn.
class ResultsSuccessPanel : public Component {
public:
    void Initialize(const ResultsStartSignal& results);

    void FlipAllStars() { StartRoutine(FlippingStars()); }
    /// For results without a star to flip. With one, its landing continues.
    void AutoContinue();
    void ShowCards();
    void ShowTooltips() { _header->ShowTooltips(); }

private:
    int EarnedStars() const;
    Routine FlippingStars();
    Routine Flipping(int index);
    void SpawnConfetti();
    void Continue();

    Ref<ResultsFrame> _resultsFrame;
    Ref<Animator> _animator;
    Asset<Prefab> _starVFX;
    Ref<ParticleSystem> _confettiVFX;
    Ref<GameObject> _lingeringConfettiVFX;
    Ref<HeaderHandler> _header;
    Ref<WorkerResultsContainer> _workerContainer;

    REFLECT(ResultsSuccessPanel, Component, _resultsFrame, _animator, _starVFX, _confettiVFX, _lingeringConfettiVFX,
            _header, _workerContainer, FlipAllStars, AutoContinue, ShowCards, ShowTooltips);
};

/// A lost level.
class ResultsFailPanel : public Component {
public:
    void ShowGraphic();
    void ShowCards();

private:
    Ref<ResultsFrame> _resultsFrame;
    Ref<Graphic> _graphic;

    REFLECT(ResultsFailPanel, Component, _resultsFrame, _graphic, ShowGraphic, ShowCards);
};

}  // namespace Fizzwick2
