/*
 * Runs a state machine whose states and transitions are looked up by name. States are added first,
 * then Start checks the destinations and enters the first state, and from there SendEvent picks
 * the next one. Each change goes through ChangeToState, which runs the exit actions of the old
 * state before the enter actions of the new one. Actions may send events themselves, so RunActions
 * has to cope with the state changing under it.
 */
#include "framework/fsm/Fsm.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "framework/util/Assertion.h"

namespace Common {

FsmState& FsmState::AddTransition(std::string_view eventId, std::string_view destination) {
    if (!_transitionMap.emplace(eventId, destination).second) {
        Assertion::Fail(fmt::format("The state {} already contains a transition for event {}.", _name, eventId));
    }
    return *this;
}

// The pointer leads into the map, and adding further transitions does not invalidate it.
const std::string* FsmState::GetTransition(std::string_view eventId) const {
    const auto found = _transitionMap.find(eventId);
    return found == _transitionMap.end() ? nullptr : &found->second;
}

FsmState& FsmState::AddAction(FsmDelegateAction action) {
    _actionList.push_back(std::move(action));
    return *this;
}

FsmState& Fsm::AddState(std::string_view name) {
    const auto [entry, added] = _stateMap.emplace(name, FsmState(std::string(name)));
    if (!added) Assertion::Fail(fmt::format("The FSM already contains a state with the specified name: {}", name));
    // Map entries stay where they are as others are added, so this reference and _currentState
    // outlast later calls.
    return entry->second;
}

FsmState* Fsm::GetState(std::string_view name) {
    const auto found = _stateMap.find(name);
    return found == _stateMap.end() ? nullptr : &found->second;
}

void Fsm::AddTransitions(std::initializer_list<Transition> transitions) {
    // Only the source state has to exist by now; the destination is checked in Start.
    for (const auto& [from, eventId, to] : transitions) RequireState(from).AddTransition(eventId, to);
}

void Fsm::AddGlobalTransition(std::string_view eventId, std::string_view destination) {
    Assertion::Assert(_globalTransitionMap.emplace(eventId, destination).second);
}

void Fsm::Start(std::string_view stateName) {
    // A misspelt destination should fail now, not when a player first takes that transition.
    for (const auto& [name, state] : _stateMap) {
        for (const auto& [eventId, destination] : state._transitionMap) RequireState(destination);
    }
    for (const auto& [eventId, destination] : _globalTransitionMap) RequireState(destination);
    ChangeToState(RequireState(stateName));
}

void Fsm::SendEvent(std::string_view eventId) {
    Assertion::Assert(!eventId.empty(), "The specified eventId can't be empty.");
    if (!_currentState) {
        Engine::Log::Warning("Fsm {} does not have a current state. Check if it was started.", _name);
    } else if (const auto* destination = _currentState->GetTransition(eventId)) {
        ChangeToState(RequireState(*destination));
    } else if (const auto global = _globalTransitionMap.find(eventId); global != _globalTransitionMap.end()) {
        ChangeToState(RequireState(global->second));
    }
}

FsmState& Fsm::RequireState(std::string_view name) {
    FsmState* state = GetState(name);
    if (!state) Assertion::Fail(fmt::format("FSM does not contain the specified state: {}", name));
    return *state;
}

void Fsm::ChangeToState(FsmState& state) {
    const FsmState* leaving = _currentState;
    RunActions(&FsmDelegateAction::onExitRoutine);
    // An exit action that moves the machine on would otherwise have its change overwritten by the
    // next line.
    if (_currentState != leaving) throw std::logic_error("State cannot be changed on exit of the specified state.");
    // Set before the enter actions run, since RunActions works on the current state.
    _currentState = &state;
    RunActions(&FsmDelegateAction::onEnterRoutine);
}

void Fsm::RunActions(Phase phase) {
    const FsmState* state = _currentState;
    if (!state) return;
    // The size is read again on every step, so an action appended during the pass still runs in
    // it. If one of two actions re-enters this state, the nested pass leaves the index at 2, the
    // increment makes it 3, and the outer pass ends.
    for (_indexLooper = 0; _indexLooper < state->_actionList.size(); ++_indexLooper) {
        if (const auto& routine = state->_actionList[_indexLooper].*phase) routine();
        if (_currentState != state) return;
    }
}

}  // namespace Common
