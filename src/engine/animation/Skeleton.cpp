/*
 * Plays a rig's animations and gives their pose on demand. `_playing` runs from the oldest entry
 * still fading out to the current one at the back, and `_queue` holds what comes next. Each frame
 * Advance goes from one event, end or queued start to the next, while Age moves the fades along.
 * Changes only mark the pose as stale; Pose computes it when somebody asks. Entries point into the
 * rig's own animations, so a change of rig clears both lists.
 */
#include "engine/animation/Skeleton.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

/// Stands in for an animation that is missing, so that whoever waits for it is not left waiting.
const Rig::Animation Nothing;

}  // namespace

float Skeleton::Entry::Weight() const {
    // Without a mix the first test fails, so nothing is divided by zero. A finished fade gives
    // exactly 1, which Age compares with to drop what lies beneath.
    return age < animation->mix ? Ease(Easing::Smooth, age / animation->mix) : 1;
}

void Skeleton::Wake(Component& self) {
    StartAnimating(self);
    // An animation that was started before waking is left to play.
    if (_playing.empty()) Initialize();
}

void Skeleton::CheckNames() const {
    if (!_rig) return;
    Require(_animation.empty() || HasAnimation(_animation), "the rig has no animation '{}'", _animation);
    Require(_rig->FindSkin(_skin), "the rig has no skin '{}'", _skin);
}

void Skeleton::SetRig(Asset<Rig> rig) {
    _playing.clear();
    _ambientTime = 0;
    _queue.clear();
    // Tells an AdvanceCurrent that is calling handlers that playback was changed under it.
    ++_changes;
    _poseIsStale = true;
    _rig = std::move(rig);
}

void Skeleton::Initialize() {
    SetRig(_rig);
    if (_rig && !_animation.empty()) SetAnimation(_animation, _loop);
}

// Only remembered: it takes effect at the next Initialize.
void Skeleton::SetStartingAnimation(std::string name, bool loop) {
    _animation = std::move(name);
    _loop = loop;
}

void Skeleton::SetSkin(const std::string& name) {
    // Without a rig the name can't be checked and is taken as it is. WornSkin copes if the rig
    // turns out to lack it.
    if (_rig && !_rig->FindSkin(name)) return Log::Error("The rig {} has no skin '{}'", _rig->Name(), name);
    _skin = name;
}

Skeleton::Entry Skeleton::MakeEntry(std::string_view name, bool loop, float delay) const {
    if (const Rig::Animation* animation = _rig ? _rig->FindAnimation(name) : nullptr) return {animation, loop, delay};
    // No rig is no mistake: its bundle may still be on its way.
    if (_rig) Log::Error("The rig {} has no animation '{}'", _rig->Name(), name);
    // Does not loop, whatever was asked, so that it can end and complete.
    return {&Nothing, false, delay};
}

Promise Skeleton::SetAnimation(std::string_view name, bool loop) {
    // The current entry stays in `_playing`, so that the new one can fade in over it.
    _queue.clear();
    Begin(MakeEntry(name, loop, 0));
    return _playing.back().completed;
}

Promise Skeleton::AddAnimation(std::string_view name, bool loop, float delay) {
    // With nothing to wait for, it starts at once and the delay is ignored.
    if (_playing.empty()) return SetAnimation(name, loop);
    return _queue.emplace_back(MakeEntry(name, loop, delay)).completed;
}

std::string_view Skeleton::CurrentAnimation() const {
    return _playing.empty() ? std::string_view() : _playing.back().animation->name;
}

void Skeleton::Begin(Entry entry) {
    // What has not been seen yet is nothing to fade from.
    if (!_playing.empty() && _playing.back().age == 0) _playing.pop_back();
    _playing.push_back(std::move(entry));
    ++_changes;
    _poseIsStale = true;
}

void Skeleton::BeginQueued() {
    Entry next = std::move(_queue.front());
    _queue.pop_front();
    Begin(std::move(next));
}

void Skeleton::Animate() {
    // A negative scale stands still instead of playing backwards.
    Advance((_unscaled ? Time::UnscaledDelta() : Time::Delta()) * std::max(_timeScale, 0.0f));
}

void Skeleton::Advance(float seconds) {
    if (const Rig::Animation* ambient = _rig ? _rig->Ambient() : nullptr; ambient && ambient->timeline.length > 0) {
        // The ambient animation has its own clock, which a change of animation does not restart.
        _ambientTime = std::fmod(_ambientTime + seconds, ambient->timeline.length);
    }
    // `seconds` shrinks with each round, so one long frame can pass several events. A handler may
    // also empty the list.
    while (!_playing.empty() && AdvanceCurrent(seconds)) {
    }
    _poseIsStale = true;
}

/// Plays up to the next thing that happens. False when the seconds ran out first.
bool Skeleton::AdvanceCurrent(float& seconds) {
    Entry& current = _playing.back();
    float untilQueued = std::numeric_limits<float>::infinity();
    // A positive delay counts from the start of the current animation; otherwise the queued one
    // waits for the end. With delay 2, age 1.9 and 0.5 seconds to go, the step is 0.1, and the new
    // animation gets the other 0.4.
    if (!_queue.empty() && (_queue.front().delay > 0 || current.playhead.IsFinished())) {
        untilQueued = std::max(0.0f, _queue.front().delay - current.age);
    }
    const bool queuedIsDue = untilQueued <= seconds;
    const float step = std::min(seconds, untilQueued);
    float unused = step;
    const Playhead::Stop stop = current.playhead.Advance(current.animation->timeline, current.loop, unused);
    // Takes off only what was played: if a step of 0.5 stops after 0.2, `unused` is 0.3 and
    // `seconds` loses 0.2.
    seconds -= step - unused;
    Age(step - unused);

    // A handler may swap the rig or the animation, so nothing of the entry is used after calling one.
    const Asset<Rig> keptAlive = _rig;
    // An event or end goes before a queued start. Returning true brings Advance back here, and the
    // queued one gets its turn in a later round.
    if (stop.cue) {
        EventRaised(stop.cue->event.AsText());
    } else if (stop.atEnd) {
        const unsigned changes = _changes;
        const Deferred completed = _playing.back().completed;
        Completed(_playing.back().animation->name);
        completed.Resolve();
        // If a handler has started something or set another rig, the count differs and the queue
        // is left to that new state.
        if (changes == _changes && !_queue.empty() && _queue.front().delay <= 0) BeginQueued();
    } else if (queuedIsDue) {
        BeginQueued();
    }
    return stop || queuedIsDue;
}

/// Runs the cross-fades. What is fading out moves on, but its events are no longer heard.
void Skeleton::Age(float seconds) {
    for (Entry& entry : _playing) {
        entry.age += seconds;
        // The current entry's playhead was already moved by AdvanceCurrent, so only its age grows
        // here.
        if (&entry == &_playing.back()) break;
        // Each stop is passed over until the time is used up, so a fading loop keeps turning.
        for (float left = seconds; entry.playhead.Advance(entry.animation->timeline, entry.loop, left);) {
        }
    }
    while (_playing.size() > 1 && _playing[1].Weight() == 1) _playing.erase(_playing.begin());
    _poseIsStale = true;
}

const RigPose& Skeleton::Pose() const {
    // Clears the mark and keeps the last result until something changes. From here on a rig is
    // required, which the callers below check.
    if (!std::exchange(_poseIsStale, false)) return _pose;
    const auto strike = [this](RigPose& pose, const Entry* entry) {
        pose.Reset(*_rig);
        if (const Rig::Animation* ambient = _rig->Ambient()) pose.Apply(*_rig, *ambient, _ambientTime);
        if (entry) pose.Apply(*_rig, *entry->animation, entry->playhead.Time());
    };
    // The oldest entry counts in full, as there is nothing beneath it to fade from. With nothing
    // playing, the rig and its ambient animation remain.
    strike(_pose, _playing.empty() ? nullptr : &_playing.front());
    for (std::size_t i = 1; i < _playing.size(); ++i) {
        strike(_scratch, &_playing[i]);
        // Each entry covers all before it: with two later entries at 0.5 each, the shares are
        // 0.25, 0.25 and 0.5.
        _pose.BlendTowards(_scratch, _playing[i].Weight());
    }
    // Done once after the blending, which works on values relative to the parents and not on
    // finished transforms.
    _pose.PlaceBones(*_rig);
    return _pose;
}

Vec2 Skeleton::BonePosition(std::string_view name) const {
    for (int bone = 0; _rig && bone < std::ssize(_rig->Bones()); ++bone) {
        if (_rig->Bones()[bone].name == name) return Pose().BoneTransform(bone).origin;
    }
    Log::Error("This skeleton has no bone '{}'", name);
    return {0, 0};
}

const Rig::Skin& Skeleton::WornSkin() const {
    const Rig::Skin* skin = _rig->FindSkin(_skin);
    // The first skin, which exists because a rig has at least one.
    return skin ? *skin : *_rig->FindSkin("");
}

Rect Skeleton::PoseBounds() const {
    return _rig ? Pose().Bounds(*_rig, WornSkin()) : Rect{};
}

void Skeleton::PaintPose(Painter& painter, const Affine& toWorld, Color tint, const Material& material,
                         RigHalf half) const {
    // An invisible tint skips the pose as well, which then stays stale until it is needed.
    if (_rig && tint.a > 0) Pose().Paint(painter, *_rig, WornSkin(), toWorld, tint, material, half);
}

}  // namespace Engine
