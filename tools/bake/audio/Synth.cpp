/*
 * Renders one layer of a recipe to a mono wave, either as a stack of decaying sine partials or as
 * noise swept through two band-pass filters. Both renderers go sample by sample, look up the
 * current frequency with Along and shape the loudness with Envelope. Phase and filter state last
 * for one call, so layers do not affect each other.
 */
#include "bake/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Bake {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
/// How far a sound has died away at its end, as a natural logarithm (about 43 dB).
constexpr float DecayDepth = 5;
/// Each overtone dies this much faster than the one below it, as in anything real that is struck.
constexpr float OvertoneDamping = 0.45f;
constexpr float HighestPartial = 11000;

float Envelope(const Layer& layer, float time, float damping = 1) {
    float level = 1;
    if (time < layer.attack) {
        level = 0.5f - 0.5f * std::cos(Pi * time / layer.attack);
    } else if (const float decayStart = layer.attack + layer.hold; time > decayStart) {
        const float progress = (time - decayStart) / (layer.length - decayStart);
        // The exponential alone would stop at about 0.0067 of full level and could click, so the
        // second factor brings it to zero at progress 1.
        level = std::exp(-DecayDepth * damping * progress) * (1 - progress * progress);
    }
    return level * (1 - layer.tremolo[1] * (0.5f - 0.5f * std::cos(2 * Pi * layer.tremolo[0] * time)));
}

}  // namespace

float BandPass::operator()(float input, float frequency, float q) {
    const float g = std::tan(Pi * frequency / Wave::Rate);
    // Solves for the band output without a one-sample delay in the feedback. The frequency has to
    // stay below half of Wave::Rate, where the tangent runs off to infinity.
    const float band = (_band + g * (input - _low)) / (1 + g * (g + 1 / q));
    _low += 2 * g * band;
    _band = 2 * band - _band;
    return band / q;
}

float Along(std::span<const float> points, float progress) {
    const float position = std::clamp(progress, 0.f, 1.f) * static_cast<float>(points.size() - 1);
    const auto index = static_cast<size_t>(position);
    // With three points, 0.75 gives position 1.5, halfway between the last two. At progress 1 the
    // min keeps the second index in range.
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], position - std::floor(position));
}

Wave RenderTone(const Layer& layer) {
    Wave wave{.samples = std::vector<float>(Wave::FramesIn(layer.length))};
    const float highest = std::ranges::max(layer.tone);
    for (size_t overtone = 0; overtone < layer.partials.size(); ++overtone) {
        const float ratio = layer.partials[overtone];
        // The highest pitch of the sweep decides for the whole partial: if the tone peaks at 3000
        // Hz, ratio 4 would reach 12000 and is left out.
        if (ratio * highest > HighestPartial) continue;
        const float gain = GainOf(-layer.rolloff * static_cast<float>(overtone));
        const float damping = 1 + OvertoneDamping * static_cast<float>(overtone);
        float phase = 0;
        for (size_t i = 0; i < wave.samples.size(); ++i) {
            const float time = static_cast<float>(i) / Wave::Rate;
            wave.samples[i] += gain * Envelope(layer, time, damping) * std::sin(2 * Pi * phase);
            // Phase counts cycles and is summed step by step, because time multiplied by a
            // changing frequency would give the wrong pitch.
            phase += ratio * Along(layer.tone, time / layer.length) / Wave::Rate;
            phase -= std::floor(phase);
        }
    }
    return wave;
}

Wave RenderNoise(const Layer& layer) {
    Wave wave{.samples = std::vector<float>(Wave::FramesIn(layer.length))};
    Jitter noise;
    BandPass first, second;  // One alone lets too much hiss through.
    for (size_t i = 0; i < wave.samples.size(); ++i) {
        const float time = static_cast<float>(i) / Wave::Rate;
        const float centre = Along(layer.noise, time / layer.length);
        wave.samples[i] = Envelope(layer, time) * second(first(noise(), centre, layer.q), centre, layer.q / 2);
    }
    return wave;
}

}  // namespace Bake
