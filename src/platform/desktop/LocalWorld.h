#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Clock.h"
#include "platform/Reachability.h"
#include "platform/Reply.h"
#include "platform/desktop/Mailbox.h"

namespace Platform {

/// What the local facilities share: the way to the main thread, the state of the network and the servers' clock.
struct LocalWorld final : IReachability {
    Mailbox mailbox;
    FaultPlan faults;
    NetStatus network = NetStatus::NetVerified;
    /// The true time. Whoever fakes the device's clock sets this too, to keep the two apart.
    std::function<UtcTime()> trueTime = Engine::Clock::UtcNow;
    Engine::TimeSpan serverOffset;
    /// The run's, from which the servers draw the ids that the player sees.
    std::uint32_t seed = 0;

    NetStatus Status() const override { return network; }
    bool IsOnline() const { return network == NetStatus::NetVerified; }
    UtcTime ServerTime() const { return trueTime() + serverOffset; }
};

}  // namespace Platform
