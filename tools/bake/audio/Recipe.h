#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace Bake {

/// Whose throat it is.
struct Voice {
    float pitch = 220;        ///< Hz.
    float size = 1;           ///< Scales the resonances: below 1 a giant, above 1 a child.
    float brightness = 0.5f;  ///< 0 hoots, 1 whines.
    float breath = 0.05f;
    float growl = 0;
    float pace = 1;
    std::array<float, 2> vibrato{};  ///< Hz and semitones.

    REFLECT_RECORD(Voice, pitch, size, brightness, breath, growl, pace, vibrato);
};

/// How something is said.
struct Mood {
    std::vector<float> contour{0};  ///< Semitones from the voice's pitch, evenly spaced.
    float length = 0.5f;
    float breath = 0;  ///< Added to the voice's.
    float growl = 0;   ///< Added to the voice's.
    float level = 0;   ///< As a recipe's.

    REFLECT_RECORD(Mood, contour, length, breath, growl, level);
};

/// One ingredient of a sound. It has exactly one of `use`, `tone`, `noise`, `notes` and `say`.
struct Layer {
    std::string use;  ///< A part, or another recipe of the same file.

    std::vector<float> tone;         ///< Hz, gliding through the points.
    std::vector<float> partials{1};  ///< Multiples of the tone.
    float rolloff = 6;               ///< Decibels from one partial to the next.

    std::vector<float> noise;  ///< The centre of a band in Hz, gliding through the points.
    float q = 1;               ///< How narrow the band is.

    std::string notes;  ///< ABC notes in C major, each `every` seconds long.
    int program = 0;    ///< Their General MIDI instrument.

    std::string say;
    Voice voice;
    Mood mood;

    // Tones and noises rise, hold and die away. Of these, notes only have a length.
    float attack = 0.001f;
    float hold = 0;
    float length = 0.2f;
    std::array<float, 2> tremolo{};  ///< Hz, and depth from 0 to 1.

    float at = 0;
    float gain = 0;   ///< Decibels. Every layer starts out with the same peak.
    float pitch = 0;  ///< Semitones; like a tape, higher is also shorter.

    int repeat = 1;
    float every = 0.1f;
    float scatter = 0;  ///< Random lateness of each repeat, as a share of `every`.
    float vary = 0;     ///< Random semitones either way.
    float climb = 0;    ///< Semitones from the first repeat to the last.
    float fade = 0;     ///< Decibels from the first repeat to the last.

    REFLECT_RECORD(Layer, use, tone, partials, rolloff, noise, q, notes, program, say, voice, mood, attack, hold,
                   length, tremolo, at, gain, pitch, repeat, every, scatter, vary, climb, fade);
};

struct Recipe {
    std::vector<Layer> layers;
    float level = 0;  ///< Decibels above the common loudness of effects.
    float room = 0;   ///< Reverberance, 0 to 100.
    float loop = 0;   ///< The seconds after which it repeats, if it is a loop.

    REFLECT_RECORD(Recipe, layers, level, room, loop);
};

}  // namespace Bake
