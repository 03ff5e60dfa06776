/*
 * Turns each collider into world points with a radius, and answers overlaps by the distance
 * between two such shapes. WorldShape builds the shape afresh from the object's transform on each
 * call, with the subclass's Describe filling in the points, so nothing has to be told when an
 * object moves. Enabling and disabling enter a collider in Physics and take it out.
 */
#include "engine/physics/Collider.h"

#include <optional>
#include <span>

#include <box2d/b2_distance.h>

#include "engine/physics/Physics.h"

namespace Engine {
namespace {

constexpr float TouchingDistance = 1e-5f;

bool Touch(std::span<const b2Vec2> first, float firstRadius, std::span<const b2Vec2> second, float secondRadius) {
    // A Box2D proxy needs at least one point.
    if (first.empty() || second.empty()) return false;
    b2DistanceInput input;
    input.proxyA.Set(first.data(), static_cast<int32>(first.size()), firstRadius);
    input.proxyB.Set(second.data(), static_cast<int32>(second.size()), secondRadius);
    // The points are in world coordinates already. With radii in use, the distance is 0 once the
    // grown hulls meet: a point 0.4 from the centre of a circle of radius 0.5 touches it.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < TouchingDistance;
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    if (!IsActiveAndEnabled()) return false;
    const Shape& shape = WorldShape();
    const b2Vec2 point(worldPoint.x, worldPoint.y);
    return Touch(shape.points, shape.radius, {&point, 1}, 0);
}

bool Collider::Overlaps(const Collider& other) const {
    if (!IsActiveAndEnabled() || !other.IsActiveAndEnabled()) return false;
    const Shape& mine = WorldShape();
    const Shape& theirs = other.WorldShape();
    return Touch(mine.points, mine.radius, theirs.points, theirs.radius);
}

Rect Collider::Bounds() const {
    const Shape& shape = WorldShape();
    std::optional<Rect> bounds;
    for (const b2Vec2& point : shape.points) {
        // A square of twice the radius about each point; a radius of 0 leaves the bare point.
        const Rect around = Rect::Around({point.x, point.y}, Vec2(2 * shape.radius));
        bounds = bounds ? bounds->Union(around) : around;
    }
    return bounds.value_or(Rect{});
}

void Collider::ResetOverlaps() {
    Runtime::Get<Physics>().EndOverlapsOf(*this);
}

void Collider::OnEnable() {
    Runtime::Get<Physics>().Add(*this);
}

void Collider::OnDisable() {
    Runtime::Get<Physics>().Remove(*this);
}

const Collider::Shape& Collider::WorldShape() const {
    // The buffer is reused, so a returned reference holds only until the next call on the same
    // collider. Only the points are emptied: a Describe that uses a radius must set it every time.
    _shape.points.clear();
    Describe(Owner()->LocalToWorld() * Affine::From(Offset(), 0, Vec2(Unit())), _shape);
    return _shape;
}

void BoxCollider::Describe(const Affine& toWorld, Shape& shape) const {
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        shape.Add(toWorld * (corner * _size / 2.f));
    }
}

void CircleCollider::Describe(const Affine& toWorld, Shape& shape) const {
    shape.Add(toWorld.origin);
    // A radius of 0.5 under a scale of (2, 1) becomes 1. `toWorld` already holds the unit, so the
    // raw measure is used.
    shape.radius = _radius * std::max(glm::length(toWorld.x), glm::length(toWorld.y));
}

void PolygonCollider::Check() const {
    Require(_points.size() >= 3, "a polygon needs at least three points");
}

void PolygonCollider::Describe(const Affine& toWorld, Shape& shape) const {
    for (const Vec2& point : _points) shape.Add(toWorld * point);
}

}  // namespace Engine
