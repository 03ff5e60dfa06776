#pragma once

#include <string_view>

#include "bake/audio/Recipe.h"
#include "bake/audio/Wave.h"

namespace Bake {

/// Sings nonsense syllables ("hu zaa") through a small formant synthesizer. Throws on a letter it cannot say.
Wave Say(std::string_view words, const Voice& voice, const Mood& mood);

}  // namespace Bake
