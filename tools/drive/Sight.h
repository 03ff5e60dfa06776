#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Drive {

/// Something that a player can see.
struct Sighting {
    Engine::Ref<Engine::GameObject> object;  ///< Null for a bare point.
    Engine::Rect rect;                       ///< In the engine's pixels.
    std::string text;
    bool touchable = false;

    /// A part of the interface that does not belong to it would take a press on its middle.
    bool IsCovered() const;
};

/// Whether the menu, the map or a level is there, and no loading screen over it.
bool HasArrived();

/// Every visible label and touchable.
std::vector<Sighting> LookAround();

/// How the object shows, by its own components or else by those below it.
std::optional<Sighting> Sight(Engine::Ref<Engine::GameObject> object);

/// A target is an object's name or the end of its path (levels may be skipped), a "label text" or `x,y` as in a
/// screenshot. Of several, the first one that is not covered.
std::optional<Sighting> FindTarget(std::string_view target);

/// Like FindTarget, but throws when it is not there.
Sighting Aim(std::string_view target);

}  // namespace Drive
