#pragma once

#include <array>
#include <optional>

#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Which of a station's places are taken. Upgrades decide how many of them can be used.
class Slots {
public:
    static constexpr int Capacity = 3;

    void Open(int space) { _space = std::min(space, Capacity); }
    std::optional<int> FirstFree() const;
    void Occupy(int index) { _occupied.at(index) = true; }
    void Free(int index) { _occupied.at(index) = false; }

private:
    std::array<bool, Capacity> _occupied{};
    int _space = 0;
};

/// Stands an item on a spot, as its child.
void PlaceOn(Ref<GameObject> spot, GameObject& item);
/// Takes an item out of play at once, so that no other finger finds it before the frame is over.
void Consume(Ref<GameObject> item);

}  // namespace Fizzwick2
