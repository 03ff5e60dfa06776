#pragma once

#include <span>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Reflect.h"

namespace Engine {

/// A mix to move to: the levels of some buses, in decibels.
struct AudioMixerSnapshot {
    std::string name;
    OrderedMap<std::string, float> levels;

    REFLECT_RECORD(AudioMixerSnapshot, name, levels);
};

/// The run's buses: `Runtime::Get<AudioMixer>()`. A bus is a name with a level, 0 dB until it is set, and feeds the
/// bus before its last slash: what plays on "music/intro" is also turned down by "music".
class AudioMixer {
public:
    /// At this level a bus is not merely quiet but off.
    static constexpr float SilentDecibels = -80;

    float GetFloat(std::string_view bus) const;
    void SetFloat(const std::string& bus, float decibels) { FadeTo(bus, decibels, 0); }

    /// Moves every bus that the snapshots name to their weighted blend, over real seconds. A snapshot that does not
    /// name a bus lets nothing through it.
    void TransitionToSnapshots(std::span<const AudioMixerSnapshot> snapshots, std::span<const float> weights,
                               float seconds);

    /// The factor by which the bus, and all that it feeds, multiply a sound.
    float Gain(std::string_view bus) const;

private:
    struct Fade {
        float from = 0;
        float to = 0;
        double start = 0;
        float seconds = 0;
    };

    void FadeTo(const std::string& bus, float decibels, float seconds);

    OrderedMap<std::string, Fade> _buses;
};

}  // namespace Engine
