#pragma once

#include <cstdint>

namespace Engine {

/// Frame time. Scaled time stands still while the game is paused; unscaled time does not.
class Time {
public:
    static float Delta() { return _state.delta; }
    static float UnscaledDelta() { return _state.unscaledDelta; }
    /// Seconds since the run began.
    static double Now() { return _state.now; }
    static double UnscaledNow() { return _state.unscaledNow; }
    static std::int64_t Frame() { return _state.frame; }

    /// A new scale holds from the next frame on.
    static float Scale() { return _state.scale; }
    static void SetScale(float scale) { _state.scale = scale < 0 ? 0 : scale; }

    static int TargetFrameRate() { return _state.targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _state.targetFrameRate = framesPerSecond; }

private:
    friend class Runtime;

    struct State {
        float delta, unscaledDelta;
        double now, unscaledNow;
        std::int64_t frame;
        float scale;
        int targetFrameRate;
    };
    static constexpr State Fresh{.scale = 1, .targetFrameRate = 60};

    static void Reset() { _state = Fresh; }
    static void Advance(float seconds) {
        _state.unscaledDelta = seconds;
        _state.delta = seconds * _state.scale;
        _state.unscaledNow += _state.unscaledDelta;
        _state.now += _state.delta;
        ++_state.frame;
    }

    static inline State _state = Fresh;
};

}  // namespace Engine
