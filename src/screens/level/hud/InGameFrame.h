#pragma once

#include "engine/scene/Prefab.h"
#include "level/LevelSignals.h"
#include "screens/level/hud/FailHighlightAnimations.h"
#include "screens/level/hud/GoalProgressBar.h"
#include "screens/level/hud/StepBar.h"

namespace Fizzwick2 {

/// The HUD: the limit, the goal, the combo, the fail conditions, the workers' slots and the pause button.
class InGameFrame : public Component {
public:
    /// Once for a level. Nothing is seen until Show.
    void Initialize(int venue, const LevelConditions& conditions, int comboLimit);

    void Show() { _animator->SetBool("Shown", true); }
    void Hide() { _animator->SetBool("Shown", false); }
    void CloseShop();
    void SetPauseButtonVisibility(bool visible) { _pauseButton->SetActive(visible); }
    void PauseGame() { Publish<PauseGameAction>(); }

    /// The first icon stands in for a type that the level does not list.
    Ref<FailIconImage> GetFailIconImage(LevelFailType type) const;

private:
    void FollowLevel();
    void ShowGoal(const LevelConditions& conditions);
    void AddFailIcon(LevelFailType type);
    void DidCombo(const ComboSignal& combo);
    void DidProgress(const GoalProgressUpdate& update);
    void ShowProgress(const GoalProgressUpdate& update);
    Routine CountingTo(int value);

    Ref<StepBar> _comboBar;
    Ref<Label> _goalCount;
    Ref<GoalProgressBar> _progressBar;
    Ref<IconImage> _goalImage;
    Ref<GameObject> _extraRoot;
    Ref<Label> _extraCount;
    Ref<Label> _limitText;
    Ref<IconImage> _limitImage;
    Asset<Prefab> _failIconImagePrefab;
    Ref<GameObject> _failRoot;
    std::vector<Ref<GameObject>> _workerLocks;
    Ref<GameObject> _pauseButton;
    Ref<Animator> _animator;
    Ref<Animator> _signAnimator;

    LevelGoalType _goalType = LevelGoalType::None;
    std::vector<Ref<FailIconImage>> _failIconImages;
    float _shownProgressCount = 0;
    RoutineHandle _countingRoutine;

    REFLECT(InGameFrame, Component, _comboBar, _goalCount, _progressBar, _goalImage, _extraRoot, _extraCount,
            _limitText, _limitImage, _failIconImagePrefab, _failRoot, _workerLocks, _pauseButton, _animator,
            _signAnimator, PauseGame);
};

}  // namespace Fizzwick2
