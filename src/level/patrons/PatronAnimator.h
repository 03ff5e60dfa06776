#pragma once

#include "framework/Prelude.h"
#include "framework/fsm/Fsm.h"
#include "gamedata/patrons/PatronTypes.h"
#include "stations/dragdrop/CounterLayerSorter.h"

namespace Engine {
class SkeletonRenderer;
}

namespace Fizzwick2 {

/// Plays a patron's moods and walks, and the changes between them. Whatever is asked for in the middle of a change
/// follows when that is over.
class PatronAnimator : public Component {
public:
    /// The patron has begun to get up.
    Event<> TransitionToWalkStarted;
    /// A walk cycle has begun.
    Event<> WalkStarted;

    /// Starts out walking.
    void Initialize(bool spawnAngry, PatronVoiceId voiceId);
    void SetCurrentHappiness(PatronHappiness happiness);
    void SetIsWalking(bool isWalking);
    void SetLayerOrder(CounterLayerSorter::Layers layers);

private:
    void AddMood(std::string_view state, PatronHappiness mood);
    void AddWalk(std::string_view state, PatronHappiness mood, bool hasAnimation);
    FsmState& AddPassage(std::string_view state, std::string_view next, std::string_view animation = {});
    void AddMoodChanges();
    void EnterAngrily();

    void OnAnimationComplete();
    void UpdateHappinessFSM();
    void UpdateWalkingFSM();

    /// Without one of these, the patron stays as the animation before left them.
    bool _hasWalkHappy = true;
    bool _hasWalkBored = true;
    bool _hasWalkAngry = true;

    Fsm _fsm{"PatronAnimator"};
    Ref<SkeletonRenderer> _skeleton;
    PatronVoiceId _voiceId{};
    PatronHappiness _currentHappiness = PatronHappiness::Happy;
    bool _isWalking = true;
    // What to do when the animation next completes.
    bool _listenOnAnimationComplete = false;
    bool _checkWalkingOnComplete = false;

    REFLECT(PatronAnimator, Component, _hasWalkHappy, _hasWalkBored, _hasWalkAngry);
};

}  // namespace Fizzwick2
