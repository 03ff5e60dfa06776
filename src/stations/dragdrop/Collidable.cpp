/*
 * Passes an overlapping Draggable on to collideDelegate if its category is listed; an empty list
 * or a missing delegate reports nothing.
 */
#include "stations/dragdrop/Collidable.h"

#include <algorithm>

#include "stations/dragdrop/Draggable.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Collidable);

void Collidable::OnTriggerEnter(Ref<Collider> other) {
    const auto item = other->GetComponent<Draggable>();
    if (item && collideDelegate && std::ranges::count(categories, item->category) > 0)
        collideDelegate->DidCollide(*item);
}

}  // namespace Fizzwick2
