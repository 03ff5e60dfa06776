#pragma once

#include "engine/scene/GameObject.h"

namespace Engine {

/// Indexes a Vec2.
enum Axis : int { AxisX, AxisY };

/// The rule by which an object that was given no width or height takes that of its content, until it is given one.
class AutoSize {
public:
    bool Follows(const GameObject& object, Axis axis) const {
        const float length = object.SizeDelta()[axis];
        return object.AnchorMin()[axis] == object.AnchorMax()[axis] && (length == 0 || length == _applied[axis]);
    }

    /// Resizes the object in a way that does not count as giving it a size.
    void Apply(GameObject& object, Axis axis, float length) {
        if (Follows(object, axis)) _applied[axis] = length;
        Resize(object, axis, length);
    }

    static void Resize(GameObject& object, Axis axis, float length) {
        Vec2 size = object.Size();
        if (std::exchange(size[axis], length) != length) object.SetSize(size);
    }

private:
    Vec2 _applied{0, 0};
};

/// A component whose content has a size of its own, which layouts ask for.
class ContentSized {
public:
    virtual ~ContentSized() = default;

    /// The height is that at the object's present width.
    virtual float ContentLength(Axis axis) const = 0;
    /// Whether it can make do with less than that.
    virtual bool CanShrink() const { return false; }

    AutoSize autoSize;
};

}  // namespace Engine
