#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace Engine {

/// How long an animation is and what happens when. Animator states and rig animations both have one.
struct Timeline {
    struct Cue {
        float time;
        Node event;
    };

    /// Reads `length` and `events`. Without a length, it lasts to its last event or to `lastKey`.
    static Timeline Of(const Node& animation, float lastKey);

    float length = 0;
    std::vector<Cue> cues;  ///< In order.
};

/// A place on a Timeline. It stops at every cue and at the end, so none is missed or met twice however long a frame is.
class Playhead {
public:
    struct Stop {
        const Timeline::Cue* cue = nullptr;
        bool atEnd = false;

        explicit operator bool() const { return cue || atEnd; }
    };

    /// Moves on by up to `seconds`, and takes from them what it used. An empty Stop means that they ran out.
    Stop Advance(const Timeline& timeline, bool loop, float& seconds);

    float Time() const { return _time; }
    bool IsFinished() const { return _finished; }

private:
    float _time = 0;
    std::size_t _nextCue = 0;
    bool _finished = false;
};

}  // namespace Engine
