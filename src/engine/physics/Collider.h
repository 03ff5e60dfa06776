#pragma once

#include <vector>

#include <box2d/b2_math.h>

#include "engine/scene/Component.h"

namespace Engine {

class Collider;

/// A component that hears when other colliders begin and cease to overlap one on its own object.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    /// Also when either side is disabled or destroyed; `other` is still there during the call.
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
};

/// A convex shape that follows its object, for point queries and overlaps; nothing bounces. Its measures are in the
/// object's units, or with `px: true` in grid units.
class Collider : public Component {
public:
    /// In the object's units.
    Vec2 Offset() const { return _offset * Unit(); }
    void SetOffset(Vec2 offset) { _offset = offset / Unit(); }

    /// These go by where the object is now, and find nothing while a collider is disabled.
    bool OverlapPoint(Vec2 worldPoint) const;
    bool Overlaps(const Collider& other) const;
    /// The upright rectangle around it in the world.
    Rect Bounds() const;

    /// Ends its overlaps, so that those that still hold begin afresh at the next sync: for an item just picked up.
    void ResetOverlaps();

protected:
    /// The hull of some points, grown by a radius.
    struct Shape {
        std::vector<b2Vec2> points;
        float radius = 0;

        void Add(Vec2 point) { points.emplace_back(point.x, point.y); }
    };

    float Unit() const { return _px ? 1 / PixelsPerUnit : 1; }
    /// Fills an empty shape; `toWorld` takes the collider's own measures, around its offset, to the world.
    virtual void Describe(const Affine& toWorld, Shape& shape) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    const Shape& WorldShape() const;

    Vec2 _offset{0, 0};
    bool _px = false;
    mutable Shape _shape;

    REFLECT(Collider, Component, _offset, _px);
};

class BoxCollider : public Collider {
public:
    Vec2 Size() const { return _size * Unit(); }
    void SetSize(Vec2 size) { _size = size / Unit(); }

private:
    void Describe(const Affine& toWorld, Shape& shape) const override;

    Vec2 _size{1, 1};

    REFLECT(BoxCollider, Collider, _size);
};

/// Stays round, by the larger of its object's two scales.
class CircleCollider : public Collider {
public:
    float Radius() const { return _radius * Unit(); }
    void SetRadius(float radius) { _radius = radius / Unit(); }

private:
    void Describe(const Affine& toWorld, Shape& shape) const override;

    float _radius = 0.5f;

    REFLECT(CircleCollider, Collider, _radius);
};

/// The convex hull of its points.
class PolygonCollider : public Collider {
public:
    void Check() const override;

private:
    void Describe(const Affine& toWorld, Shape& shape) const override;

    std::vector<Vec2> _points;

    REFLECT(PolygonCollider, Collider, _points);
};

}  // namespace Engine
