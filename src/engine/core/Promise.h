#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// Something that will be done later. Continuations run inside the call that settles it, in the order they were
/// added, and are dropped if their owner is gone by then. An empty promise counts as done already.
/// To chain steps, `co_await` them in a Routine.
class Promise {
public:
    Promise() = default;

    /// False for an empty promise: the step had nothing to do, or was refused.
    explicit operator bool() const { return _state != nullptr; }
    bool IsPending() const;
    bool HasFailed() const;

    const Promise& Then(const Object* owner, std::function<void()> action) const;
    const Promise& Fail(const Object* owner, std::function<void(const std::string& reason)> action) const;
    const Promise& Finally(const Object* owner, std::function<void()> action) const;

    /// Resolves when all of them have settled.
    static Promise All(const std::vector<Promise>& promises);

private:
    friend class Deferred;
    friend struct PromiseWait;
    struct State;

    explicit Promise(std::shared_ptr<State> state) : _state(std::move(state)) {}
    void WhenSettled(std::function<void()> action) const;

    std::shared_ptr<State> _state;
};

/// The settling end of a promise. Copies share it, and only the first Resolve or Reject counts.
class Deferred {
public:
    Deferred();
    // Moving copies too, so that no Deferred is ever hollow.
    Deferred(const Deferred&) = default;
    Deferred& operator=(const Deferred&) = default;

    Promise GetPromise() const { return Promise(_state); }
    operator Promise() const { return GetPromise(); }
    bool IsPending() const { return GetPromise().IsPending(); }

    void Resolve() const;
    void Reject(std::string reason) const;

private:
    std::shared_ptr<Promise::State> _state;
};

}  // namespace Engine
