#pragma once

#include <string_view>

#include "bake/audio/Wave.h"

namespace Bake {

/// A score as a General MIDI band plays it.
struct Performance {
    Wave wave;       ///< Stereo and dry, with the last notes ringing out.
    double seconds;  ///< From the first beat to the end of the last.
};

/// Plays a tune in ABC notation. Throws on anything that the converter complains of, such as a short bar.
Performance Perform(std::string_view abc);

/// Puts a sound in a room, from a cupboard at 0 to a cathedral at 100.
Wave Reverberate(Wave wave, float reverberance);

/// The room that music is played in.
inline constexpr float TavernReverberance = 45;

}  // namespace Bake
