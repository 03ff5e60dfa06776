#pragma once

#include <memory>

#include "engine/scene/SceneEvent.h"

namespace Engine {

/// One property of one object as an animator sees it, with the tracks of every state that moves it.
class AnimatedProperty {
public:
    /// What a track's key, such as `Frame/Title.scale`, names below `root`. Throws a ContentError if that is nothing.
    static std::unique_ptr<AnimatedProperty> Bind(GameObject& root, const Node& track);

    virtual ~AnimatedProperty() = default;

    /// Returns the number to apply the track by.
    virtual int AddTrack(const Node& track, float length) = 0;
    /// Notes the value that a state is about to blend away from.
    virtual void Begin() = 0;
    /// `weight` runs from 0, the value noted by Begin, to 1, the track's.
    virtual void Apply(int track, float time, float weight) = 0;
    /// Back to the value from before any state moved it, unless something else has set it since.
    virtual void Restore() = 0;
};

/// The call that an animator's event, such as `DidFinishShow` or `Stars.Flip(2)`, names below `root`.
Call BindEvent(GameObject& root, const Node& event);

}  // namespace Engine
