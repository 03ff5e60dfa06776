#pragma once

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

namespace Engine {

/// The signal bus. Signals are plain records, delivered inside `Publish`, by exact type, in subscription order.
class MessageBroker {
public:
    /// Takes a copy, so that every receiver sees the signal as it was sent.
    template <class Signal>
    static void Publish(Signal signal = {}) {
        if (const auto* channel = Runtime::Find<Channel<Signal>>()) channel->Deliver(&signal);
    }

    /// The handler is a method of `owner` or any callable, and may leave out the signal.
    template <class Signal, class Owner, class Handler>
    static Subscription Receive(Owner* owner, Handler handler) {
        return Runtime::Get<Channel<Signal>>().Add(
            owner->Life(), [owner, handler = std::move(handler)](const void* signal) mutable {
                Detail::CallHandler(owner, handler, *static_cast<const Signal*>(signal));
            });
    }

private:
    template <class Signal>
    struct Channel : HandlerList {};
};

}  // namespace Engine
