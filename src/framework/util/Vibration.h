/*
 * Maps three strengths to buzz lengths through the order of the enum.
 */
#pragma once

#include "engine/core/Runtime.h"
#include "platform/Vibrator.h"

namespace Quillbyte::Vibration {

enum class VibrationLevel { Light, Medium, Heavy };

/// One short buzz, if the device can.
inline void Vibrate(VibrationLevel level) {
    constexpr std::chrono::milliseconds ANDROID_VIBRATION_LEVEL(15);
    if (auto* vibrator = Engine::Runtime::Find<Platform::IVibrator>()) {
        // Light is 0, so adding 1 gives 15, 30 and 45 ms.
        vibrator->Vibrate(ANDROID_VIBRATION_LEVEL * (static_cast<int>(level) + 1));
    }
}

}  // namespace Quillbyte::Vibration
