#pragma once

#include "engine/animation/Animator.h"
#include "screens/level/briefing/LevelBriefing.h"

namespace Fizzwick2 {

/// The goals, shown for a few seconds before the doors open.
class PreGameFrame : public Component {
public:
    void Show(const VenueData& venue, const LevelConditions& conditions);
    void Hide();

    // Events of its animations.
    void PlayGoalIntroSFX();
    void OnHideAnimationDone() { Owner()->SetActive(false); }

private:
    Ref<LevelBriefing> _briefing;
    Ref<Animator> _animator;

    REFLECT(PreGameFrame, Component, _briefing, _animator, PlayGoalIntroSFX, OnHideAnimationDone);
};

}  // namespace Fizzwick2
