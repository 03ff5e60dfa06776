#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace Common {

/// What a state does when it is entered, stepped and left. Any routine may be absent.
struct FsmDelegateAction {
    using FsmActionRoutine = std::function<void()>;

    FsmActionRoutine onEnterRoutine;
    FsmActionRoutine onUpdateRoutine;
    FsmActionRoutine onFixedUpdateRoutine;
    FsmActionRoutine onExitRoutine;
};

/// A callable that returns nothing, so that a coroutine cannot be handed over and silently never started.
template <class F>
concept FsmRoutine = std::same_as<std::invoke_result_t<F>, void>;

/// One named state of an Fsm. Every building call returns the state, so that they chain.
class FsmState {
public:
    explicit FsmState(std::string name) : _name(std::move(name)) {}

    const std::string& GetName() const { return _name; }

    /// The destination may be a state that is added later; Fsm::Start checks that it exists.
    FsmState& AddTransition(std::string_view eventId, std::string_view destination);
    /// The name of the state that the event leads to, or null.
    const std::string* GetTransition(std::string_view eventId) const;

    /// Actions run in the order in which they were added.
    FsmState& AddAction(FsmDelegateAction action);
    const std::deque<FsmDelegateAction>& GetActions() const { return _actionList; }

    FsmState& OnEnter(FsmRoutine auto routine) { return AddAction({.onEnterRoutine = std::move(routine)}); }
    FsmState& OnUpdate(FsmRoutine auto routine) { return AddAction({.onUpdateRoutine = std::move(routine)}); }
    FsmState& OnExit(FsmRoutine auto routine) { return AddAction({.onExitRoutine = std::move(routine)}); }

    template <class Owner, class Base>
    FsmState& OnEnter(Owner* owner, void (Base::*method)()) {
        return OnEnter(std::bind_front(method, owner));
    }
    template <class Owner, class Base>
    FsmState& OnUpdate(Owner* owner, void (Base::*method)()) {
        return OnUpdate(std::bind_front(method, owner));
    }
    template <class Owner, class Base>
    FsmState& OnExit(Owner* owner, void (Base::*method)()) {
        return OnExit(std::bind_front(method, owner));
    }

private:
    friend class Fsm;
    using Transitions = std::map<std::string, std::string, std::less<>>;

    std::string _name;
    Transitions _transitionMap;
    std::deque<FsmDelegateAction> _actionList;  // Not a vector: a running action may append another.
};

/// A state machine of named states, moved on by named events. It knows nothing of frames: its owner steps it.
///
///     _fsm.AddState("Closed").AddTransition("Knock", "Open");
///     _fsm.AddState("Open").OnEnter(this, &Door::Creak).OnExit([this] { Slam(); }).AddTransition("Leave", "Closed");
///     _fsm.Start("Closed");
class Fsm {
public:
    struct Transition {
        std::string_view from;
        std::string_view eventId;
        std::string_view to;
    };

    explicit Fsm(std::string name) : _name(std::move(name)) {}
    Fsm(Fsm&&) = default;
    Fsm& operator=(Fsm&&) = default;

    const std::string& Name() const { return _name; }

    FsmState& AddState(std::string_view name);
    FsmState* GetState(std::string_view name);
    /// Adds a table of transitions between states that were added before.
    void AddTransitions(std::initializer_list<Transition> transitions);
    /// A transition out of every state that has none of its own for the event.
    void AddGlobalTransition(std::string_view eventId, std::string_view destination);

    /// Enters the named state, leaving the current one if there is any.
    void Start(std::string_view stateName);
    /// Changes state at once, also from inside an enter or update action. An event that leads nowhere is ignored.
    void SendEvent(std::string_view eventId);
    void Update() { RunActions(&FsmDelegateAction::onUpdateRoutine); }
    void FixedUpdate() { RunActions(&FsmDelegateAction::onFixedUpdateRoutine); }

    /// Null until the machine is started.
    const FsmState* GetCurrentState() const { return _currentState; }
    bool IsIn(std::string_view stateName) const { return _currentState && _currentState->GetName() == stateName; }

private:
    using Phase = FsmDelegateAction::FsmActionRoutine FsmDelegateAction::*;

    FsmState& RequireState(std::string_view name);
    void ChangeToState(FsmState& state);
    void RunActions(Phase phase);

    std::string _name;
    FsmState* _currentState = nullptr;
    std::map<std::string, FsmState, std::less<>> _stateMap;
    FsmState::Transitions _globalTransitionMap;
    // Shared by nested passes, so that a pass whose action re-entered the state does not go on with a stale visit.
    std::size_t _indexLooper = 0;
};

}  // namespace Common
