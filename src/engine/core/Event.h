#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Routine;

/// Ends one subscription early. Dropping it ends nothing: a subscription ends with its owner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Lifetime> owner) : _owner(std::move(owner)) {}

    bool IsActive() const;
    void Dispose() const;

private:
    std::weak_ptr<Lifetime> _owner;
};

/// Subscriptions that end together: on `Clear`, after which it can be filled again, and on destruction.
class Disposables {
public:
    Disposables() = default;
    Disposables(const Disposables&) = delete;
    Disposables& operator=(const Disposables&) = delete;
    ~Disposables() { Clear(); }

    void Add(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    void Clear();

private:
    std::vector<Subscription> _subscriptions;
};

/// The untyped list behind events and signals. Its handlers may add, remove, deliver again or destroy the list; those
/// added during a delivery first hear the next one. A copy starts out empty.
class HandlerList {
public:
    using Function = std::function<void(const void* payload)>;
    /// The bytes of a pointer to a method, or zeroes for any other callable.
    using MethodId = std::array<std::uintptr_t, 2>;

    HandlerList() = default;
    HandlerList(const HandlerList&) {}
    HandlerList& operator=(const HandlerList&) { return *this; }

    Subscription Add(const Lifetime& owner, Function function, MethodId method = {});
    void Remove(const Lifetime& owner, MethodId method);
    void RemoveAll(const Lifetime& owner);
    void Clear();
    bool IsEmpty() const;
    void Deliver(const void* payload) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

namespace Detail {

template <class Member, class Class>
Class* ClassOf(Member Class::*);

/// Calls a method of `owner` or a free callable, with the arguments if it takes them and else with none.
template <class Owner, class Handler, class... Args>
void CallHandler(Owner* owner, Handler& handler, Args&&... args) {
    const auto call = [&](auto... self) {
        if constexpr (std::is_invocable_v<Handler&, decltype(self)..., Args&...>) {
            return std::invoke(handler, self..., args...);
        } else {
            return std::invoke(handler, self...);
        }
    };
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        auto* self = static_cast<decltype(ClassOf(handler))>(owner);
        static_assert(!std::is_same_v<decltype(call(self)), Routine>, "Wrap the routine in StartRoutine");
        call(self);
    } else {
        static_assert(!std::is_same_v<decltype(call()), Routine>, "Wrap the routine in StartRoutine");
        call();
    }
}

template <class Handler>
HandlerList::MethodId IdOf(const Handler& handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) return std::bit_cast<HandlerList::MethodId>(handler);
    return {};
}

}  // namespace Detail

/// Wraps a method of `owner`, or any callable, into a callback that does nothing once the owner is gone.
template <class Owner, class Handler>
auto Bind(Owner* owner, Handler handler) {
    return [owner, life = owner->Life(), handler = std::move(handler)](const auto&... args) mutable {
        if (life.IsAlive()) Detail::CallHandler(owner, handler, args...);
    };
}

/// A multicast callback. Each handler belongs to an owner and ends with it, and may leave out the arguments.
template <class... Args>
class Event {
public:
    /// Adding the same method of the same owner again only moves it to the end.
    template <class Owner, class Handler>
    Subscription Add(Owner* owner, Handler handler) {
        const auto method = Detail::IdOf(handler);
        auto unpack = [owner, handler = std::move(handler)](const void* payload) mutable {
            std::apply([&](const Args&... args) { Detail::CallHandler(owner, handler, args...); },
                       *static_cast<const Payload*>(payload));
        };
        return _handlers.Add(owner->Life(), std::move(unpack), method);
    }

    template <class Method>
    void Remove(const Object* owner, Method method) {
        _handlers.Remove(owner->Life(), Detail::IdOf(method));
    }
    void RemoveAll(const Object* owner) { _handlers.RemoveAll(owner->Life()); }
    void Clear() { _handlers.Clear(); }
    bool IsEmpty() const { return _handlers.IsEmpty(); }

    void operator()(const Args&... args) const {
        const Payload payload(args...);
        _handlers.Deliver(&payload);
    }

private:
    using Payload = std::tuple<const Args&...>;
    HandlerList _handlers;
};

/// A value that delivers itself on subscribing and on each change.
template <class T>
class Reactive {
public:
    Reactive() = default;
    Reactive(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void Set(T value) {
        if (value == _value) return;
        _value = value;
        _changed(value);
    }

    template <class Owner, class Handler>
    Subscription Subscribe(Owner* owner, Handler handler) const {
        const Subscription subscription = _changed.Add(owner, handler);
        Detail::CallHandler(owner, handler, T(_value));
        return subscription;
    }

private:
    T _value{};
    mutable Event<T> _changed;
};

}  // namespace Engine
