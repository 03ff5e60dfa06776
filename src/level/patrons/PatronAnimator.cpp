/*
 * Drives a patron's skeleton through a state machine in which moods and walks loop and passages
 * play once between them. Initialize builds all states and starts the machine, and has to run
 * before the setters are used. After that, three things send events: a changed mood, a changed
 * wish to walk, and a completed animation. Requests that arrive during a passage are caught up on
 * afterwards, through _currentHappiness and _checkWalkingOnComplete.
 */
#include "level/patrons/PatronAnimator.h"

#include "engine/animation/SkeletonRenderer.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PatronAnimator);

namespace {

constexpr std::string_view PATRON_STOP_WALKING = "PATRON_STOP_WALKING";
constexpr std::string_view PATRON_START_WALKING = "PATRON_START_WALKING";
constexpr std::string_view PATRON_HAPPY = "PATRON_HAPPY";
constexpr std::string_view PATRON_BORED = "PATRON_BORED";
constexpr std::string_view PATRON_ANGRY = "PATRON_ANGRY";
constexpr std::string_view PATRON_FINISHED_ANIMATION = "PATRON_FINISHED_ANIMATION";

// One row of the mood table: in state from, the event leads to the passage state, which plays with
// the voice and then goes on to the state to.
struct MoodChange {
    std::string_view from;
    std::string_view event;
    std::string_view state;
    std::string_view to;
    PatronEmotion voice;
    /// If it is not the state's name.
    std::string_view animation = {};
};

// Each mood can reach both others directly. From happy to angry there is a state of its own, but
// it borrows the animation bored_to_angry.
constexpr MoodChange MoodChanges[] = {
    {"happy", PATRON_BORED, "happy_to_bored", "bored", PatronEmotion::Bored},
    {"happy", PATRON_ANGRY, "happy_to_angry", "angry", PatronEmotion::Angry, "bored_to_angry"},
    {"bored", PATRON_HAPPY, "bored_to_happy", "happy", PatronEmotion::Happy},
    {"bored", PATRON_ANGRY, "bored_to_angry", "angry", PatronEmotion::Angry},
    {"angry", PATRON_HAPPY, "angry_to_happy", "happy", PatronEmotion::Happy},
    {"angry", PATRON_BORED, "angry_to_bored", "bored", PatronEmotion::Bored},
};

}  // namespace

// A state is named after the animation that it plays.
void PatronAnimator::Initialize(bool spawnAngry, PatronVoiceId voiceId) {
    _voiceId = voiceId;
    _skeleton = GetComponent<SkeletonRenderer>();
    _skeleton->Completed.Add(this, &PatronAnimator::OnAnimationComplete);

    AddMood("happy", PatronHappiness::Happy);
    AddMood("bored", PatronHappiness::Bored);
    AddMood("angry", PatronHappiness::Angry);
    // Looks up the three mood states by name, so they have to be added first.
    AddMoodChanges();
    AddWalk("walk_happy", PatronHappiness::Happy, _hasWalkHappy);
    AddWalk("walk_bored", PatronHappiness::Bored, _hasWalkBored);
    AddWalk("walk_angry", PatronHappiness::Angry, _hasWalkAngry);

    const auto getUp = [this] { TransitionToWalkStarted(); };
    AddPassage("walk_happy_to_happy", "happy");
    // A happy patron celebrates before getting up, so getUp is tied to the next passage and
    // TransitionToWalkStarted comes only after the celebration.
    AddPassage("happy_celebrate", "happy_celebrate_to_walk_happy");
    AddPassage("happy_celebrate_to_walk_happy", "walk_happy").OnEnter(getUp);
    AddPassage("bored_to_walk_bored", "walk_bored").OnEnter(getUp);
    AddPassage("angry_to_walk_angry", "walk_angry").OnEnter(getUp);
    _fsm.AddState("start_angry").OnEnter(this, &PatronAnimator::EnterAngrily);

    // These are the only states that react to walking events. A request made in any other state
    // has to wait for the check in OnAnimationComplete.
    _fsm.AddTransitions({
        {"walk_happy", PATRON_STOP_WALKING, "walk_happy_to_happy"},
        {"start_angry", PATRON_STOP_WALKING, "angry"},
        {"happy", PATRON_START_WALKING, "happy_celebrate"},
        {"bored", PATRON_START_WALKING, "bored_to_walk_bored"},
        {"angry", PATRON_START_WALKING, "angry_to_walk_angry"},
    });
    // Without a walk_angry animation, even a patron who spawns angry comes in through walk_happy.
    _fsm.Start(spawnAngry && _hasWalkAngry ? "start_angry" : "walk_happy");
}

void PatronAnimator::AddMood(std::string_view state, PatronHappiness mood) {
    _fsm.AddState(state).OnEnter([=, this] {
        // Resets the mood to the one on show. If anger was asked for during happy_to_bored, that
        // passage has no transition for it; on entering bored the field becomes Bored, so the next
        // request for Angry differs again and is sent.
        _currentHappiness = mood;
        _skeleton->SetAnimation(state, true);
        // The wish to walk may have changed during the passage before, so it is sent once more
        // when an animation next completes. Later changes reach this state directly.
        _checkWalkingOnComplete = true;
    });
}

void PatronAnimator::AddWalk(std::string_view state, PatronHappiness mood, bool hasAnimation) {
    _fsm.AddState(state).OnEnter([=, this] {
        _currentHappiness = mood;
        if (hasAnimation) _skeleton->SetAnimation(state, true);
        // Raised even without an animation, because Patron waits for it to begin leaving.
        WalkStarted();
    });
}

/// A state that plays once and leads to the next.
FsmState& PatronAnimator::AddPassage(std::string_view state, std::string_view next, std::string_view animation) {
    return _fsm.AddState(state).AddTransition(PATRON_FINISHED_ANIMATION, next).OnEnter([=, this] {
        _skeleton->SetAnimation(animation.empty() ? state : animation);
        // Allows the next completion to send PATRON_FINISHED_ANIMATION, which is what ends the
        // passage.
        _listenOnAnimationComplete = true;
    });
}

void PatronAnimator::AddMoodChanges() {
    for (const MoodChange& change : MoodChanges) {
        _fsm.GetState(change.from)->AddTransition(change.event, change.state);
        AddPassage(change.state, change.to, change.animation).OnEnter([this, voice = change.voice] {
            AudioManager::Get().PlayPatronVoice(_voiceId, voice);
        });
    }
}

/// Runs through all the moods on the way in, each shown a little longer than the last.
void PatronAnimator::EnterAngrily() {
    constexpr float DelayStep = 0.05f;
    _currentHappiness = PatronHappiness::Angry;
    _skeleton->SetAnimation(_hasWalkHappy ? "walk_happy" : "walk_happy_to_happy");
    float delay = DelayStep;
    if (_hasWalkHappy) _skeleton->AddAnimation("walk_happy_to_happy", false, delay);
    for (const char* animation : {"happy", "happy_to_bored", "bored", "bored_to_angry", "angry_to_walk_angry"}) {
        _skeleton->AddAnimation(animation, false, delay += DelayStep);
    }
    _skeleton->AddAnimation("walk_angry", true, delay + DelayStep);
    WalkStarted();
}

void PatronAnimator::SetCurrentHappiness(PatronHappiness happiness) {
    // Patron calls this every frame, so an event is sent only when the mood differs.
    if (std::exchange(_currentHappiness, happiness) != happiness) UpdateHappinessFSM();
}

void PatronAnimator::SetIsWalking(bool isWalking) {
    // _isWalking starts out true, so the first call that counts is the one with false on reaching
    // the seat.
    if (std::exchange(_isWalking, isWalking) != isWalking) UpdateWalkingFSM();
}

void PatronAnimator::SetLayerOrder(CounterLayerSorter::Layers layers) {
    _skeleton->SetSortingOrders(layers.front, layers.back);
}

void PatronAnimator::OnAnimationComplete() {
    // Each flag is cleared before its event goes out, so a state entered through that event can
    // set it again for its own animation.
    if (std::exchange(_listenOnAnimationComplete, false)) _fsm.SendEvent(PATRON_FINISHED_ANIMATION);
    if (std::exchange(_checkWalkingOnComplete, false)) UpdateWalkingFSM();
}

void PatronAnimator::UpdateHappinessFSM() {
    if (_currentHappiness == PatronHappiness::Happy) return _fsm.SendEvent(PATRON_HAPPY);
    _fsm.SendEvent(_currentHappiness == PatronHappiness::Bored ? PATRON_BORED : PATRON_ANGRY);
}

void PatronAnimator::UpdateWalkingFSM() {
    _fsm.SendEvent(_isWalking ? PATRON_START_WALKING : PATRON_STOP_WALKING);
}

}  // namespace Fizzwick2
