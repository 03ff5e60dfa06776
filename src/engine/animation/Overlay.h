#pragma once

#include "engine/core/Node.h"

namespace Engine {

/// Lays `changes` over the entry `key` of a map, which is how controllers and rigs differ from their bases. Where both
/// are maps, only the keys that `changes` gives are replaced.
inline void Overlay(Node& map, const std::string& key, const Node& changes) {
    Node* known = map.Find(key);
    if (known && known->IsMap() && changes.IsMap()) {
        for (const Node& change : changes.Items()) known->Set(change.Key(), change);
    } else {
        map.Set(key, changes);
    }
}

}  // namespace Engine
