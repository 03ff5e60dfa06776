/*
 * Ending a subscription merely empties its handler's owner, so a handler can end itself while it
 * runs. Entries leave the list in a sweep, on adding or after a delivery, and only when no
 * delivery is under way, which keeps the indexes of a running delivery valid.
 */
#include "engine/core/Event.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {

struct HandlerList::State {
    struct Handler {
        Lifetime owner;  // Ending a subscription forgets the owner; the entry is swept up later.
        MethodId method;
        Function function;
    };

    void Sweep() {
        if (deliveries == 0) std::erase_if(handlers, [](const auto& handler) { return !handler->owner.IsAlive(); });
    }

    template <class Predicate>
    void EndIf(Predicate predicate) {
        for (const auto& handler : handlers) {
            if (predicate(*handler)) handler->owner = {};
        }
    }

    std::vector<std::shared_ptr<Handler>> handlers;
    int deliveries = 0;
};

bool Subscription::IsActive() const {
    const auto owner = _owner.lock();
    return owner && owner->IsAlive();
}

void Subscription::Dispose() const {
    if (const auto owner = _owner.lock()) *owner = {};
}

void Disposables::Clear() {
    for (const Subscription& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
}

Subscription HandlerList::Add(const Lifetime& owner, Function function, MethodId method) {
    if (!_state) _state = std::make_shared<State>();
    // Callables with a zero id skip this, so one added twice is called twice.
    if (method != MethodId{}) Remove(owner, method);
    _state->Sweep();
    const auto handler = std::make_shared<State::Handler>(State::Handler{owner, method, std::move(function)});
    _state->handlers.push_back(handler);
    // Shares ownership of the whole handler but points at its owner, so the subscription's weak
    // pointer expires once the handler is swept.
    return Subscription(std::shared_ptr<Lifetime>(handler, &handler->owner));
}

void HandlerList::Remove(const Lifetime& owner, MethodId method) {
    if (_state) _state->EndIf([&](const auto& handler) { return handler.owner == owner && handler.method == method; });
}

void HandlerList::RemoveAll(const Lifetime& owner) {
    if (_state) _state->EndIf([&](const auto& handler) { return handler.owner == owner; });
}

void HandlerList::Clear() {
    if (_state) _state->EndIf([](const auto&) { return true; });
}

bool HandlerList::IsEmpty() const {
    return !_state ||
           std::ranges::none_of(_state->handlers, [](const auto& handler) { return handler->owner.IsAlive(); });
}

void HandlerList::Deliver(const void* payload) const {
    // Keeps the state alive should a handler destroy the list.
    const std::shared_ptr<State> state = _state;
    if (!state) return;
    ++state->deliveries;
    // The count is fixed first: with 2 handlers, a third added meanwhile sits at index 2 and
    // waits. Indexing survives the vector growing, as iterators would not.
    for (std::size_t i = 0, count = state->handlers.size(); i < count; ++i) {
        const State::Handler& handler = *state->handlers[i];
        if (handler.owner.IsAlive()) Log::Catching("In a handler", [&] { handler.function(payload); });
    }
    --state->deliveries;
    // After a nested delivery the count is still 1, so the outermost one sweeps.
    state->Sweep();
}

}  // namespace Engine
