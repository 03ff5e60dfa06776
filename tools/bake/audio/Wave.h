#pragma once

#include <filesystem>
#include <vector>

namespace Bake {

/// Sound being worked on: interleaved float samples at the one rate that the bake uses.
struct Wave {
    static constexpr int Rate = 44100;

    int channels = 1;
    std::vector<float> samples;

    static size_t FramesIn(double seconds);
    static Wave Read(const std::filesystem::path& file);
    void WriteWav(const std::filesystem::path& file) const;
    void WriteOgg(const std::filesystem::path& file) const;

    size_t Frames() const { return samples.size() / channels; }
    float Peak() const;
    Wave Mono() const;

    void Amplify(float gain);
    /// Adds a mono wave to this one from `at` seconds on, played `speed` times as fast and as high.
    void Add(const Wave& part, float at, float gain, float speed = 1);
    /// Ends the wave after `seconds`, fading out over the last `fade` of them.
    void Cut(float seconds, float fade);
    /// Drops the inaudible end.
    void TrimTail();
    /// Makes a seamless loop: whatever rings on past `seconds` is heard over the start.
    void FoldIntoLoop(double seconds);

    /// Brings the whole to a loudness in LUFS, or as near as its peaks allow. For music.
    void LevelOverall(float loudness);
    /// The same for the loudest 400 ms, which is what the ear judges a short sound by.
    void LevelLoudestMoment(float loudness);
};

float GainOf(float decibels);
float SpeedOf(float semitones);

}  // namespace Bake
