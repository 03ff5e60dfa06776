#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/RigPose.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"

namespace Engine {

/// Plays a rig's animations one after another, cross-fading between them. It is the side that SkeletonRenderer and
/// SkeletonGraphic share, so a `Ref<Skeleton>` takes either. Time and events run whether or not anything is drawn; a
/// pose is only worked out when it is drawn or asked for.
class Skeleton : private Animated {
public:
    virtual ~Skeleton() = default;

    /// With the animation's name, at the end of every play-through, looping or not. A handler may set another.
    Event<std::string> Completed;
    /// With the name of an event that an animation has reached.
    Event<std::string> EventRaised;

    const Asset<Rig>& GetRig() const { return _rig; }
    /// Takes another rig, or none. Nothing plays on it until an animation is set or Initialize is called.
    void SetRig(Asset<Rig> rig);
    /// Drops all that is playing or queued, and plays the starting animation if there is one.
    void Initialize();
    void SetStartingAnimation(std::string name, bool loop);
    const std::string& Skin() const { return _skin; }
    void SetSkin(const std::string& name);

    /// Replaces what is playing and queued. The promise resolves when the animation first completes, and never if it
    /// is replaced before that. An animation that the rig lacks is logged, and completes at once.
    Promise SetAnimation(std::string_view name, bool loop = false);
    /// Queues an animation to start `delay` seconds after the one before it started. A delay of 0 or less means when
    /// that one ends, or ends its current loop.
    Promise AddAnimation(std::string_view name, bool loop = false, float delay = 0);
    /// SetAnimation for content to call.
    void Play(const std::string& name) { SetAnimation(name, false); }
    void Loop(const std::string& name) { SetAnimation(name, true); }

    bool HasAnimation(std::string_view name) const { return _rig && _rig->FindAnimation(name); }
    /// Empty when nothing was set.
    std::string_view CurrentAnimation() const;

    void SetTimeScale(float scale) { _timeScale = scale; }
    /// Runs on while the game is paused.
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }

    /// Moves time on. The engine does that once a frame for a skeleton in a scene.
    void Advance(float seconds);
    /// Where a bone is now, in grid units from the rig's origin.
    Vec2 BonePosition(std::string_view name) const;
    /// The rectangle around that origin and all that shows now.
    Rect PoseBounds() const;
    /// `toWorld` places the rig's grid units.
    void PaintPose(Painter& painter, const Affine& toWorld, Color tint = {}, const Material& material = {},
                   RigHalf half = RigHalf::Both) const;

protected:
    /// For the component's OnEnable and Check.
    void Wake(Component& self);
    void CheckNames() const;

    Asset<Rig> _rig;
    std::string _animation;  ///< The one to start with.
    bool _loop = true;
    std::string _skin;
    float _timeScale = 1;
    bool _unscaled = false;

private:
    struct Entry {
        const Rig::Animation* animation;
        bool loop;
        float delay;
        Deferred completed;
        Playhead playhead;
        float age = 0;

        float Weight() const;
    };

    void Animate() override;
    Entry MakeEntry(std::string_view name, bool loop, float delay) const;
    void Begin(Entry entry);
    void BeginQueued();
    bool AdvanceCurrent(float& seconds);
    void Age(float seconds);
    const RigPose& Pose() const;
    const Rig::Skin& WornSkin() const;

    std::vector<Entry> _playing;  ///< The last is the current one; those before it are fading out.
    std::deque<Entry> _queue;
    unsigned _changes = 0;  ///< Tells whether a handler set another animation.
    float _ambientTime = 0;
    mutable RigPose _pose, _scratch;
    mutable bool _poseIsStale = true;
};

}  // namespace Engine
