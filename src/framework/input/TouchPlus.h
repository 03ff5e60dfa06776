#pragma once

#include <span>
#include <string>

#include "engine/core/Input.h"
#include "framework/Prelude.h"

namespace Quillbyte {

/// One finger: its latest report, and where and when it went down.
struct TouchPlus {
    int id = 0;
    Vec2 position{};
    Vec2 deltaPosition{};
    float deltaTime = 0;
    int tapCount = 0;
    TouchPhase phase{};
    Vec2 startPosition{};
    double startTime = 0;
    std::int64_t frameCount = 0;
    std::int64_t startFrameCount = 0;

    void IngestTouch(const Touch& touch);
    Vec2 PreviousPosition() const { return position - deltaPosition; }
    /// Whether the finger has been down no longer than this. One frame that took longer does not spoil it.
    bool WasBrieferThan(float seconds) const;
    std::string ToString() const;
};

/// The fingers in one phase in one frame, valid only during the call that hands them over.
using TouchList = std::span<const TouchPlus>;

}  // namespace Quillbyte
