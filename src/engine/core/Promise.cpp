/*
 * Implements promises as a shared State that a Deferred settles once. Then and Fail go through
 * Finally, which adds the owner check, and Finally goes through WhenSettled, which queues the
 * action or runs it at once if nothing is pending.
 */
#include "engine/core/Promise.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {

struct Promise::State {
    bool settled = false;
    std::optional<std::string> failure;
    std::vector<std::function<void()>> continuations;

    /// Takes the state by value: a continuation may destroy the Deferred that is settling it.
    static void Settle(std::shared_ptr<State> state, std::optional<std::string> failure) {
        if (std::exchange(state->settled, true)) return;
        state->failure = std::move(failure);
        // The list is emptied before it runs and settled is already true, so a continuation that
        // adds another one runs that at once instead of growing the list being walked.
        for (const auto& continuation : std::exchange(state->continuations, {})) {
            Log::Catching("After a promise", continuation);
        }
    }
};

bool Promise::IsPending() const {
    return _state && !_state->settled;
}
bool Promise::HasFailed() const {
    return _state && _state->failure;
}

void Promise::WhenSettled(std::function<void()> action) const {
    if (IsPending()) {
        _state->continuations.push_back(std::move(action));
    } else {
        action();
    }
}

const Promise& Promise::Then(const Object* owner, std::function<void()> action) const {
    // The state owns its continuations, so a shared pointer here would form a cycle. The raw one
    // stays valid because Settle holds the state while they run.
    return Finally(owner, [state = _state.get(), action = std::move(action)] {
        if (!state || !state->failure) action();
    });
}

const Promise& Promise::Fail(const Object* owner, std::function<void(const std::string&)> action) const {
    return Finally(owner, [state = _state.get(), action = std::move(action)] {
        if (state && state->failure) action(*state->failure);
    });
}

// The owner must not be null. Its lifetime is copied now but asked only when the action is due.
const Promise& Promise::Finally(const Object* owner, std::function<void()> action) const {
    WhenSettled([life = owner->Life(), action = std::move(action)] {
        if (life.IsAlive()) action();
    });
    return *this;
}

Promise Promise::All(const std::vector<Promise>& promises) {
    const Deferred all;
    // The extra one belongs to the call after the loop: two promises count 3, 2, 1, 0, and an
    // empty list resolves at once. A failure counts off too, so the result is never rejected.
    const auto countOff = [all, remaining = std::make_shared<std::size_t>(promises.size() + 1)] {
        if (--*remaining == 0) all.Resolve();
    };
    for (const Promise& promise : promises) promise.WhenSettled(countOff);
    countOff();
    return all;
}

Deferred::Deferred() : _state(std::make_shared<Promise::State>()) {}

void Deferred::Resolve() const {
    Promise::State::Settle(_state, std::nullopt);
}
void Deferred::Reject(std::string reason) const {
    Promise::State::Settle(_state, std::move(reason));
}

}  // namespace Engine
