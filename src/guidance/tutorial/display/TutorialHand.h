#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Keyframes.h"
#include "framework/Prelude.h"
#include "guidance/tutorial/TutorialTypes.h"

namespace Fizzwick2 {

/// Which way the hand reaches in to the tip of its finger: as drawn, from below and to the right.
struct HandReach {
    bool fromAbove = false;
    bool fromLeft = false;
};

/// The pointing hand. Its animator's "State" is the gesture.
class TutorialHand : public Component {
public:
    void SetActive(bool active) { Owner()->SetActive(active); }
    void SetGesture(TutorialHandGesture gesture);
    /// In the world. A dragging hand travels from the first to the second. Unless told how, it reaches in from below
    /// and to the right, and from above only near the bottom of the screen, where there is no room below.
    void SetPosition(Vec2 position, Vec2 dragTarget, std::optional<HandReach> reach = {});
    bool ReachesFromAbove(Vec2 position) const;

    TutorialHandGesture Gesture() const { return _currentGesture; }
    Vec2 ActualPosition() const { return _actualPosition; }
    Vec2 DragTargetPosition() const { return _dragTargetPosition; }
    /// In the world: what the hand covers where it starts and where a drag takes it.
    std::vector<Rect> Reach() const;
    /// Whether its size is known, which it is once it has shown.
    bool IsLaidOut() const { return !_glove->LocalRect().IsEmpty(); }
    /// In the world: what the hand would cover if its finger were at `position`.
    Rect CoverAt(Vec2 position, HandReach reach) const;

    // For the animations.
    void StartDragAnimation(float duration);
    void ResetDragAnimation();

private:
    static constexpr std::string_view ANIM_STATE = "State";

    Routine Drag(float duration);

    Ref<Animator> _animator;
    Ref<GameObject> _glove;
    Ref<GameObject> _ripple;  ///< The ring about a tapping finger.
    AnimationCurve _dragCurve;

    TutorialHandGesture _currentGesture = TutorialHandGesture::Pointing;
    Vec2 _actualPosition;
    Vec2 _dragTargetPosition;
    RoutineHandle _dragRoutine;

    REFLECT(TutorialHand, Component, _animator, _glove, _ripple, _dragCurve, StartDragAnimation, ResetDragAnimation);
};

/// Tells a player who touches the screen that there is nothing to do but wait.
class TutorialWaitIndicator : public Component {
public:
    void Show();
    void Close() { Owner()->SetActive(false); }
    /// Called by the animation once it shows.
    void StartHideTimer();

private:
    static constexpr std::string_view ANIM_VISIBLE = "Visible";
    static constexpr float SHOWN_DURATION = 0.8f;

    Routine HideSoon();

    Ref<Animator> _animator;
    RoutineHandle _hideRoutine;

    REFLECT(TutorialWaitIndicator, Component, _animator, StartHideTimer);
};

}  // namespace Fizzwick2
