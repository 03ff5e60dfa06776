/*
 * Keeps one finger's record up to date from raw touches and answers how long it has been down.
 */
#include "framework/input/TouchPlus.h"

#include <array>

namespace Quillbyte {

void TouchPlus::IngestTouch(const Touch& touch) {
    id = touch.fingerId;
    position = touch.position;
    deltaPosition = touch.delta;
    deltaTime = Time::Delta();
    tapCount = touch.tapCount;
    phase = touch.phase;
    frameCount = Time::Frame();
    // The start fields change on Began alone, so they survive the later reports that
    // WasBrieferThan measures against.
    if (phase != TouchPhase::Began) return;
    startPosition = position;
    startTime = Time::Now();
    startFrameCount = frameCount;
}

bool TouchPlus::WasBrieferThan(float seconds) const {
    // With a limit of 0.25 s, a finger that lifts one frame after landing still passes if that
    // frame took 0.4 s.
    const bool wasOneSlowFrame = frameCount - startFrameCount == 1 && Time::UnscaledDelta() > seconds;
    return Time::Now() <= startTime + seconds || wasOneSlowFrame;
}

std::string TouchPlus::ToString() const {
    // Indexed by the phase's numeric value, so the names must keep the order of the enum.
    constexpr std::array PhaseNames{"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return fmt::format("[TouchPlus] id: {}, phase: {}, position: ({}, {})", id, PhaseNames.at(static_cast<int>(phase)),
                       position.x, position.y);
}

}  // namespace Quillbyte
