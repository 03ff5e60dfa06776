/*
 * Looks things up in the loaded scenes and counts bits for the bartenders, scanning afresh at each
 * call and keeping nothing.
 */
#pragma once

#include <algorithm>
#include <bit>

#include "drive/autoplay/Autoplay.h"
#include "engine/scene/Scenes.h"

/// What bartenders are written with.
namespace Drive {

using Step = std::optional<Gesture>;

template <class T>
Engine::Ref<T> Find(auto matches) {
    const auto all = Engine::Scenes::FindAll<T>();
    const auto found = std::ranges::find_if(all, [&](const Engine::Ref<T>& one) { return matches(*one); });
    // Null if nothing matches, so test the result wherever the thing may be absent.
    return found == all.end() ? nullptr : *found;
}

template <class T>
Engine::Ref<T> Find() {
    return Find<T>([](const T&) { return true; });
}

inline int Bits(int value) {
    return std::popcount(static_cast<unsigned>(value));
}

}  // namespace Drive
