/*
 * Finds the lowest free slot among the opened ones, and places or removes the objects that stand
 * on them.
 */
#include "stations/radorodu/Slots.h"

namespace Fizzwick2 {

std::optional<int> Slots::FirstFree() const {
    // With a space of 2 and both taken, the third place is not considered.
    for (int index = 0; index < _space; ++index) {
        if (!_occupied.at(index)) return index;
    }
    return std::nullopt;
}

void PlaceOn(Ref<GameObject> spot, GameObject& item) {
    item.SetParent(spot, false);
    item.SetLocalPosition({0, 0});
}

void Consume(Ref<GameObject> item) {
    item->SetActive(false);
    Destroy(item);
}

}  // namespace Fizzwick2
