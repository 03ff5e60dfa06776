#pragma once

#include <random>
#include <span>

#include "bake/audio/Recipe.h"
#include "bake/audio/Wave.h"

namespace Bake {

/// Random numbers in [-1, 1] that are the same on every bake and every standard library.
class Jitter {
public:
    explicit Jitter(unsigned seed = 1) : _bits(seed) {}
    float operator()() { return static_cast<float>(_bits() >> 8) / (1 << 23) - 1; }

private:
    std::mt19937 _bits;
};

/// A state-variable band-pass filter, which stays calm while its frequency is swept.
class BandPass {
public:
    float operator()(float input, float frequency, float q);

private:
    float _band = 0;
    float _low = 0;
};

/// The value `progress` (0 to 1) of the way along evenly spaced points.
float Along(std::span<const float> points, float progress);

Wave RenderTone(const Layer& layer);
Wave RenderNoise(const Layer& layer);

}  // namespace Bake
