#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// The base of every section of the save. A section's reflected fields are its saved members: their names, order and
/// widths are the format of the save file and of the backend's copy. A member that a save lacks keeps its initial
/// value.
class BaseSaveable {
public:
    virtual ~BaseSaveable() = default;

    /// Repairs what was just loaded, so that the rest of the game can rely on it.
    virtual void OnPostDeserialize() {}
};

}  // namespace Fizzwick2
