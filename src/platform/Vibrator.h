#pragma once

#include <chrono>

namespace Platform {

/// The device's vibration motor. A device without one provides none.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual void Vibrate(std::chrono::milliseconds duration) = 0;
};

}  // namespace Platform
