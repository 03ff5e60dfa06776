#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Time.h"

namespace Engine {
namespace {

// Levels are blended along the travel of a fader, the cube root of the gain. A straight line in decibels leaves a
// hole in the middle of a cross-fade, and one in gain brings a sound in with a jump.
constexpr float FaderDecibelsPerDecade = 60;

float FaderOf(float decibels) {
    return std::pow(10.0f, decibels / FaderDecibelsPerDecade);
}

float DecibelsOf(float fader) {
    return std::max(FaderDecibelsPerDecade * std::log10(fader), AudioMixer::SilentDecibels);
}

}  // namespace

float AudioMixer::GetFloat(std::string_view bus) const {
    const Fade* fade = _buses.Find(bus);
    if (!fade) return 0;
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - fade->start);
    if (elapsed >= fade->seconds) return fade->to;
    return DecibelsOf(std::lerp(FaderOf(fade->from), FaderOf(fade->to), elapsed / fade->seconds));
}

void AudioMixer::FadeTo(const std::string& bus, float decibels, float seconds) {
    const float from = GetFloat(bus);
    _buses[bus] = {.from = from, .to = decibels, .start = Time::UnscaledNow(), .seconds = seconds};
}

void AudioMixer::TransitionToSnapshots(std::span<const AudioMixerSnapshot> snapshots, std::span<const float> weights,
                                       float seconds) {
    OrderedMap<std::string, float> faders;
    for (std::size_t i = 0; i < std::min(snapshots.size(), weights.size()); ++i) {
        for (const auto& [bus, decibels] : snapshots[i].levels) faders[bus] += weights[i] * FaderOf(decibels);
    }
    for (const auto& [bus, fader] : faders) FadeTo(bus, DecibelsOf(fader), seconds);
}

float AudioMixer::Gain(std::string_view bus) const {
    const float decibels = GetFloat(bus);
    if (decibels <= SilentDecibels) return 0;
    const std::size_t slash = bus.rfind('/');
    return std::pow(10.0f, decibels / 20) * (slash == bus.npos ? 1 : Gain(bus.substr(0, slash)));
}

}  // namespace Engine
