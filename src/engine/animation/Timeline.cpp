#include "engine/animation/Timeline.h"

#include <utility>

#include "engine/animation/Keyframes.h"

namespace Engine {
namespace {

/// Frame times do not add up exactly, and a cue should not slip a frame for that.
constexpr float Tolerance = 1e-4f;
/// Every play-through takes some time, so that a frame holds only so many of them.
constexpr float ShortestPlay = 0.01f;

}  // namespace

Timeline Timeline::Of(const Node& animation, float lastKey) {
    const Node& events = animation["events"];
    if (!events.IsNull() && !events.IsMap()) events.Fail("expected events by their times, as in {0.5: Name}");
    Timeline timeline{.length = std::max(lastKey, LastKeyTime(events))};
    ReadInto(animation["length"], timeline.length);

    const std::vector<KeyTime> times = ReadKeyTimes(events);
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (times[i].time > timeline.length) events[i].Fail("this event comes after the animation's end");
        for (Node& event : Read<std::vector<Node>>(events[i]))
            timeline.cues.push_back({times[i].time, std::move(event)});
    }
    return timeline;
}

Playhead::Stop Playhead::Advance(const Timeline& timeline, bool loop, float& seconds) {
    if (_finished) {
        seconds = 0;
        return {};
    }
    const Timeline::Cue* cue = _nextCue < timeline.cues.size() ? &timeline.cues[_nextCue] : nullptr;
    const float goal = cue ? cue->time : std::max(timeline.length, ShortestPlay);
    if (_time + seconds + Tolerance < goal) {
        _time += std::exchange(seconds, 0);
        return {};
    }
    seconds = std::max(0.0f, seconds - (goal - _time));
    _time = goal;
    if (cue) {
        ++_nextCue;
    } else if (loop) {
        *this = {};
    } else {
        _finished = true;
    }
    return {.cue = cue, .atEnd = !cue};
}

}  // namespace Engine
