#pragma once

#include "engine/core/Reflect.h"

namespace Fizzwick2 {

/// The moments at which a story dialogue can play.
enum class DialogueTrigger { LevelStart, LevelEnd, WorldMapLoaded };
REFLECT_ENUM(DialogueTrigger, LevelStart, LevelEnd, WorldMapLoaded);

}  // namespace Fizzwick2
