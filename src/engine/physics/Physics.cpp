/*
 * Keeps the enabled colliders and the overlaps that listeners have been told of. Tick first ends
 * the overlaps that no longer hold, then gathers new pairs and announces them one by one.
 * Listeners may move, disable or destroy colliders or sync again in the middle of this, so the
 * list is changed before each call and pairs are checked again after it.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

namespace Engine {

int Physics::OverlapPoint(Vec2 point, LayerMask layers, std::span<Ref<Collider>> hits) {
    size_t count = 0;
    for (const Body& body : Runtime::Get<Physics>()._bodies) {
        const GameObject& object = *body.collider->Owner();
        if (!(layers & MaskOf(object.GetLayer())) || !body.collider->OverlapPoint(point)) continue;
        // Hits stay sorted by depth. An equal depth goes after those already there, which keeps
        // the order of enabling.
        const auto place = std::ranges::upper_bound(hits.first(count), object.Depth(), {},
                                                    [](const Ref<Collider>& hit) { return hit->Owner()->Depth(); });
        // The hits are full and this one lies behind them all, or there is no room for any.
        if (place == hits.end()) continue;
        count = std::min(count + 1, hits.size());
        // Makes room, dropping the last if full: with space for two, depths 1 and 4 met by a 3
        // become 1 and 3.
        std::shift_right(place, hits.begin() + count, 1);
        *place = body.collider;
    }
    return static_cast<int>(count);
}

Ref<Collider> Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    Ref<Collider> hit;
    OverlapPoint(point, layers, {&hit, 1});
    return hit;
}

void Physics::Tick() {
    // Both sides are dereferenced, so Remove must take a collider's overlaps off the list before
    // it goes.
    EndOverlaps([](const Overlap& overlap) { return !overlap.first->Overlaps(*overlap.second); });
    for (const Overlap& overlap : FindNewOverlaps()) {
        // An earlier listener may have moved, disabled or destroyed either side, or synced again.
        if (!overlap.first || !overlap.second || !overlap.first->Overlaps(*overlap.second)) continue;
        if (IsKnown(overlap.first.Get(), overlap.second.Get())) continue;
        // Listed before it is told: Tell passes over enters that are not listed, and a nested sync
        // would otherwise announce the pair again.
        _overlaps.push_back(overlap);
        Tell(overlap, &ITriggerListener::OnTriggerEnter);
    }
}

void Physics::Remove(Collider& collider) {
    // The body goes first, so that a listener that syncs during the exits cannot find this
    // collider again.
    std::erase_if(_bodies, [&](const Body& body) { return body.collider == &collider; });
    EndOverlapsOf(collider);
}

void Physics::EndOverlapsOf(const Collider& collider) {
    EndOverlaps([&](const Overlap& overlap) { return overlap.first == &collider || overlap.second == &collider; });
}

/// One at a time from the start of the list, since a listener may change it.
template <class Predicate>
void Physics::EndOverlaps(Predicate hasEnded) {
    for (auto next = std::ranges::find_if(_overlaps, hasEnded); next != _overlaps.end();
         next = std::ranges::find_if(_overlaps, hasEnded)) {
        // Copied, then erased before the call, so that a nested call does not tell the same exit
        // twice.
        const Overlap ended = *next;
        _overlaps.erase(next);
        Tell(ended, &ITriggerListener::OnTriggerExit);
    }
}

std::vector<Physics::Overlap> Physics::FindNewOverlaps() {
    const bool restructured =
        std::exchange(_revision, GameObject::StructureRevision()) != GameObject::StructureRevision();
    for (Body& body : _bodies) {
        body.bounds = body.collider->Bounds();
        if (restructured) body.listens = static_cast<bool>(body.collider->GetComponent<ITriggerListener>());
    }

    // Only collected here, since a listener could change the bodies during the walk. The cheap
    // tests come before the exact one, and a pair without a listener is passed over.
    std::vector<Overlap> found;
    for (auto a = _bodies.begin(); a != _bodies.end(); ++a) {
        for (auto b = a + 1; b != _bodies.end(); ++b) {
            if (!(a->listens || b->listens) || a->bounds.Intersection(b->bounds).IsEmpty()) continue;
            if (a->collider->Owner() == b->collider->Owner() || IsKnown(a->collider, b->collider)) continue;
            if (a->collider->Overlaps(*b->collider)) found.push_back({a->collider, b->collider});
        }
    }
    return found;
}

bool Physics::IsKnown(const Collider* a, const Collider* b) const {
    return std::ranges::any_of(_overlaps, [&](const Overlap& overlap) { return overlap.Joins(a, b); });
}

void Physics::Tell(const Overlap& overlap, Message message) {
    for (const auto& [own, other] : {overlap, Overlap{overlap.second, overlap.first}}) {
        if (!own) continue;
        for (const Ref<ITriggerListener>& listener : own->Owner()->GetComponents<ITriggerListener>()) {
            // A listener that disables its collider on an enter has had the exit told already.
            const bool stale = message == &ITriggerListener::OnTriggerEnter &&
                               !Runtime::Get<Physics>().IsKnown(own.Get(), other.Get());
            // Checked for each listener, as the one before may have destroyed either side. Exits
            // are off the list by now, so only enters are tested against it.
            if (listener && other && !stale) Log::Catching("In a trigger", [&] { ((*listener).*message)(other); });
        }
    }
}

}  // namespace Engine
