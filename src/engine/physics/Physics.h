#pragma once

#include <span>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"

namespace Engine {

/// Finds colliders under a point, and tells trigger listeners of overlaps once a frame.
class Physics : public System {
public:
    Physics() : System(Phase::Physics) {}

    /// Fills `hits` with as many of the colliders at a world point as fit, and says how many. The nearest (least
    /// depth) come first, and at equal depth those that were enabled first.
    static int OverlapPoint(Vec2 point, LayerMask layers, std::span<Ref<Collider>> hits);
    /// The first of them, or null.
    static Ref<Collider> OverlapPoint(Vec2 point, LayerMask layers = AllLayers);

    /// Brings overlaps up to date now, exits before enters: call it after moving something whose overlaps are
    /// wanted within the same frame.
    static void SyncTriggers() { Runtime::Get<Physics>().Tick(); }

    void Tick() override;

private:
    friend class Collider;

    struct Body {
        Collider* collider;
        Rect bounds;
        bool listens = false;
    };

    struct Overlap {
        Ref<Collider> first, second;

        bool Joins(const Collider* a, const Collider* b) const {
            return (first == a && second == b) || (first == b && second == a);
        }
    };

    using Message = void (ITriggerListener::*)(Ref<Collider>);

    void Add(Collider& collider) { _bodies.push_back({&collider}); }
    void Remove(Collider& collider);
    void EndOverlapsOf(const Collider& collider);
    template <class Predicate>
    void EndOverlaps(Predicate hasEnded);
    std::vector<Overlap> FindNewOverlaps();
    bool IsKnown(const Collider* a, const Collider* b) const;
    static void Tell(const Overlap& overlap, Message message);

    std::vector<Body> _bodies;
    std::vector<Overlap> _overlaps;
    std::uint64_t _revision = 0;
};

}  // namespace Engine
