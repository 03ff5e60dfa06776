#pragma once

namespace Platform {

enum class NetStatus { Offline, PendingVerification, Error, Mismatch, NetVerified };

/// Whether the device can reach the internet.
class IReachability {
public:
    virtual ~IReachability() = default;

    virtual NetStatus Status() const = 0;
};

}  // namespace Platform
