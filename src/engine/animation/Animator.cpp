/*
 * Plays a controller's states on the owner's objects. Parameter writes and Play can enter a state
 * inside the call, and Animate later moves the playhead on and makes the event calls. States are
 * known by their index, which is the same in the controller and in the clips of `_bindings`. Enter
 * and Rewind count up `_changes`, so that code which has called out can tell that its state is
 * gone. Functions that go on using bindings after a call hold their own shared pointer to them.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Easing.h"
#include "engine/core/OrderedMap.h"

namespace Engine {

REGISTER_COMPONENT(Animator);

/// A controller's tracks and events, tied to the objects that they name. A mistake is logged and left out.
struct Animator::Bindings {
    // The property belongs to the `properties` map; `number` is what its AddTrack gave for this
    // state's track.
    struct Track {
        AnimatedProperty* property;
        int number;
    };
    struct Clip {
        std::vector<Track> tracks;
        std::vector<Call> cues;
        std::vector<Call> endCalls;
    };

    Bindings(Asset<AnimatorController> source, GameObject& root) : controller(std::move(source)) {
        for (const State& state : controller->States()) {
            Clip& clip = clips.emplace_back();
            for (const Node& track : state.tracks) {
                Log::Catching(root.Name(),
                              [&] { clip.tracks.push_back(BindTrack(root, track, state.timeline.length)); });
            }
            // An event that cannot be bound still gets an entry, an empty Call, because
            // AdvanceState finds a cue's call by the cue's position in the timeline. Tracks are
            // not looked up by position, so a failed one can simply be missing.
            for (const Timeline::Cue& cue : state.timeline.cues) clip.cues.push_back(BindCall(root, cue.event));
            for (const Node& event : state.endEvents) clip.endCalls.push_back(BindCall(root, event));
        }
    }

    Track BindTrack(GameObject& root, const Node& track, float length) {
        // States that move the same key share one property, which lets LeaveFor compare pointers
        // to see what the successor takes over. If Bind throws, the entry stays null, hence the
        // check in Rewind.
        std::unique_ptr<AnimatedProperty>& property = properties[track.Key()];
        if (!property) property = AnimatedProperty::Bind(root, track);
        return {property.get(), property->AddTrack(track, length)};
    }

    static Call BindCall(GameObject& root, const Node& event) {
        Call call;
        Log::Catching(root.Name(), [&] { call = BindEvent(root, event); });
        return call;
    }

    Asset<AnimatorController> controller;
    OrderedMap<std::string, std::unique_ptr<AnimatedProperty>> properties;
    std::vector<Clip> clips;  ///< One for each state.
};

Animator::Animator() = default;
Animator::~Animator() = default;

// Binds to the owner just to have mistakes logged, then drops the result; `_bindings` is left as
// it was.
void Animator::Check() const {
    if (_controller) [[maybe_unused]]
        const Bindings trial(_controller, *Owner());
}

void Animator::SetController(Asset<AnimatorController> controller) {
    // Has to come first, as it restores the properties through the old controller's bindings.
    Rewind();
    _controller = std::move(controller);
    _bindings.reset();
    if (IsActiveAndEnabled()) Begin();
}

void Animator::OnEnable() {
    StartAnimating(*this);
    // Switching off the component alone leaves this list filled, so play resumes where it stopped.
    if (_conditionHeld.empty()) Begin();
    // Parameters set while inactive take effect here: Begin has just noted what holds at 0, so a
    // condition that they make true counts as newly true.
    FollowTransitions();
}

void Animator::OnDisable() {
    if (!Owner()->IsActiveInHierarchy()) Rewind();
}

void Animator::Begin() {
    if (!_controller) return;
    if (!_bindings) _bindings = std::make_shared<Bindings>(_controller, *Owner());
    // What holds with nothing set is no news: `not Visible` must not hide a window that was never shown.
    for (const auto& transition : _controller->Transitions()) {
        // For example, `not Visible` tests 0 == 0 and is noted as held. From anywhere, it then
        // fires only after Visible has been nonzero and returned to 0.
        _conditionHeld.push_back(std::ranges::all_of(transition.tests, [](const auto& test) { return test.Holds(0); }));
    }
    if (const std::optional<int> start = _controller->StartState()) Enter(*start);
}

void Animator::Rewind() {
    ++_changes;
    // Cleared before the properties are restored, so anything that Restore sets off finds no state
    // playing.
    _state.reset();
    _parameters.clear();
    _conditionHeld.clear();
    if (const auto bindings = _bindings) {
        for (const auto& [name, property] : bindings->properties) {
            if (property) property->Restore();
        }
    }
}

void Animator::SetTrigger(const std::string& name) {
    // Replaces the whole parameter to mark it as a trigger. The mark outlives SetFloat, so
    // ResetTrigger needs only to write 0.
    Touch(name) = {name, 1, true};
    FollowTransitions();
}

void Animator::ResetTrigger(std::string_view name) {
    SetFloat(name, 0);
}

void Animator::SetFloat(std::string_view name, float value) {
    Touch(name).value = value;
    FollowTransitions();
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* parameter = FindParameter(name);
    return parameter ? parameter->value : 0;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    return found == _parameters.end() ? nullptr : &*found;
}

// Adds an unknown name with the value 0. The reference lasts only until another parameter is
// added, as the vector may move its elements.
Animator::Parameter& Animator::Touch(std::string_view name) {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    return found != _parameters.end() ? *found : _parameters.emplace_back(Parameter{std::string(name)});
}

void Animator::Play(const std::string& state) {
    const std::optional<int> index = _controller ? _controller->FindState(state) : std::nullopt;
    if (!index) return Log::Error("The animator of {} has no state '{}'", Owner()->Path(), state);
    if (!IsActiveAndEnabled()) return;
    Enter(*index);
    FollowTransitions();
}

std::string_view Animator::CurrentState() const {
    return _state ? std::string_view(_controller->States()[*_state].name) : std::string_view();
}

void Animator::FollowTransitions() {
    // One transition may open the way for the next. The limit ends a ring of conditions that all hold.
    bool moved = IsActiveAndEnabled();
    // The size is read anew each time because entering a state can call out and end in Rewind,
    // which empties the list. It is also empty before Begin, when there may be no controller to
    // index.
    for (std::size_t round = 0; moved && round < _conditionHeld.size(); ++round) {
        moved = false;
        for (std::size_t index = 0; index < _conditionHeld.size(); ++index) moved |= TryTransition(index);
    }
}

bool Animator::TryTransition(std::size_t index) {
    const AnimatorController::Transition& transition = _controller->Transitions()[index];
    const bool holds = std::ranges::all_of(transition.tests,
                                           [this](const auto& test) { return test.Holds(GetFloat(test.parameter)); });
    const bool held = _conditionHeld[index];
    // Noted before any return, so the next look compares with this one even if the transition is
    // not taken.
    _conditionHeld[index] = holds;
    const bool fromAnywhere = transition.from.empty();
    if (!holds || (!fromAnywhere && std::ranges::find(transition.from, _state) == transition.from.end())) return false;

    // Triggers are used up only once the condition holds and the current state fits. A used
    // trigger lets the transition go ahead even if its condition held before or its target is
    // already playing, which then restarts.
    bool triggered = false;
    for (const auto& test : transition.tests) {
        Parameter& parameter = Touch(test.parameter);
        if (parameter.isTrigger) triggered |= std::exchange(parameter.value, 0) != 0;
    }
    // From anywhere, a condition counts when it comes true. Were it to count while true, no other state could follow.
    if (!triggered && (fromAnywhere ? held : _state == transition.to)) return false;
    Enter(transition.to);
    return true;
}

void Animator::Enter(int state) {
    // Needs the old state and playhead, so it runs before they are replaced.
    LeaveFor(state);
    ++_changes;
    _state = state;
    _playhead = {};
    _timeInState = 0;
    // Every property notes its value before ApplyPose writes to it; otherwise the blend would
    // start from the new pose.
    for (const Bindings::Track& track : _bindings->clips[state].tracks) track.property->Begin();
    ApplyPose();
}

/// A state that is cut short leaves nothing half way: a loop puts things back, and any other jumps to its end.
void Animator::LeaveFor(int successor) {
    // A finished state has already had its end applied at full weight.
    if (!IsPlaying()) return;
    const auto bindings = _bindings;
    const State& state = _controller->States()[*_state];
    const auto& takenOver = bindings->clips[successor].tracks;
    for (const auto& [property, number] : bindings->clips[*_state].tracks) {
        // What the successor also moves stays as it is, so that its blend starts from there.
        if (std::ranges::find(takenOver, property, &Bindings::Track::property) != takenOver.end()) continue;
        state.loop ? property->Restore() : property->Apply(number, state.timeline.length, 1);
    }
}

void Animator::ApplyPose() {
    const auto bindings = _bindings;
    const unsigned changes = _changes;
    const float blend = _controller->States()[*_state].blend;
    // With a blend of 0.2, a state 0.05 in has t = 0.25 and a weight of 1 - 0.75 * 0.75 = 0.4375.
    // A blend of 0 never gets as far as the division.
    const bool blending = _timeInState < blend && !_playhead.IsFinished();
    const float weight = blending ? Ease(Easing::Out, _timeInState / blend) : 1;
    for (const auto& [property, number] : bindings->clips[*_state].tracks) {
        // If an Apply leads to another state, that one has already set its pose, and the remaining
        // old tracks must not overwrite it.
        if (changes == _changes) property->Apply(number, _playhead.Time(), weight);
    }
}

float Animator::SpeedOf(const State& state) const {
    // Looks for the parameter itself because unset differs from 0: unset falls back to the state's
    // speed, while 0 holds the state still.
    const Parameter* factor = state.speedParameter.empty() ? nullptr : FindParameter(state.speedParameter);
    return _speed * (factor ? factor->value : state.speed);
}

void Animator::Animate() {
    if (!IsPlaying()) return;
    float seconds = _unscaled || _controller->IsUnscaled() ? Time::UnscaledDelta() : Time::Delta();
    // One long frame may pass several events and states. Each round checks again, since a call may
    // have disabled or rewound the animator.
    while (IsActiveAndEnabled() && IsPlaying() && AdvanceState(seconds)) {
    }
}

/// Plays up to the state's next event or its end. False when the seconds ran out first.
bool Animator::AdvanceState(float& seconds) {
    // Keeps `clip` and, through its controller, `state` alive if a call below swaps the
    // controller.
    const auto bindings = _bindings;
    const State& state = bindings->controller->States()[*_state];
    const Bindings::Clip& clip = bindings->clips[*_state];
    const float speed = SpeedOf(state);
    if (!(speed > 0)) return false;

    float left = seconds * speed;
    // `left` comes back as the state time not used. At speed 2, 0.1 seconds offer 0.2; a cue
    // reached after 0.05 leaves 0.15, which is 0.075 seconds for whatever plays next at its own
    // speed.
    const Playhead::Stop stop = _playhead.Advance(state.timeline, state.loop, left);
    _timeInState += seconds * speed - left;
    seconds = left / speed;

    // Taken before the pose and the events, so a state entered by any of them wins over `next`.
    // The remaining end calls are still made.
    const unsigned changes = _changes;
    ApplyPose();
    if (stop.cue) clip.cues[stop.cue - state.timeline.cues.data()]();
    if (!stop.atEnd) return static_cast<bool>(stop);
    for (const Call& call : clip.endCalls) call();
    if (state.next && changes == _changes) {
        Enter(*state.next);
        FollowTransitions();
    }
    return true;
}

}  // namespace Engine
