/*
 * Holds the editing, file access and loudness work for waves. Sounds are built up with Add,
 * shortened with Cut, TrimTail or FoldIntoLoop, and then brought to a loudness by one of the two
 * Level methods, which measure with libebur128 and share one gain rule. Reading and writing go
 * through libsndfile, whose handle closes itself even when an exception passes. Lengths are given
 * in seconds and turned into frames by FramesIn; a frame is one sample for each channel.
 */
#include "bake/audio/Wave.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include <ebur128.h>
#include <fmt/format.h>
#include <sndfile.h>

namespace Bake {
namespace {

/// Leaves room under -1 dBFS for the overshoot that lossy coding adds.
constexpr float PeakCeilingDecibels = -2.5f;
constexpr float InaudibleDecibels = -54;
constexpr double OggQuality = 0.5;
/// The Vorbis encoder takes its input on the stack.
constexpr size_t WriteBlockFrames = 4096;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(const std::filesystem::path& file, int mode, SF_INFO& info) {
    SoundFile opened(sf_open(file.c_str(), mode, &info), sf_close);
    // A failed open leaves no handle to ask, so libsndfile gives the reason for it under a null
    // one.
    if (!opened) throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), sf_strerror(nullptr)));
    return opened;
}

void Write(const Wave& wave, const std::filesystem::path& file, int format) {
    SF_INFO info{.samplerate = Wave::Rate, .channels = wave.channels, .format = format};
    const SoundFile out = Open(file, SFM_WRITE, info);
    double quality = OggQuality;
    sf_command(out.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    for (size_t frame = 0; frame < wave.Frames(); frame += WriteBlockFrames) {
        const sf_count_t count = std::min(WriteBlockFrames, wave.Frames() - frame);
        if (sf_writef_float(out.get(), &wave.samples[frame * wave.channels], count) != count)
            throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), sf_strerror(out.get())));
    }
}

auto MakeMeter(int channels, int mode) {
    // ebur128_destroy takes the address of the pointer, so it cannot serve as the deleter
    // directly.
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    return std::unique_ptr<ebur128_state, decltype(destroy)>(ebur128_init(channels, Wave::Rate, mode), destroy);
}

// Applies the smaller of two gains: the one that reaches the wanted loudness and the one that puts
// the peak at the ceiling. Going from -20 to -14 asks for about 2.0, but a peak of 0.5 allows only
// 0.75 / 0.5 = 1.5, so the sound ends up quieter than wanted. Silence measures as minus infinity,
// for which no gain exists.
void Level(Wave& wave, double measured, float wanted) {
    if (!std::isfinite(measured)) throw std::runtime_error("the sound is silent");
    wave.Amplify(std::min(GainOf(wanted - static_cast<float>(measured)), GainOf(PeakCeilingDecibels) / wave.Peak()));
}

/// Catmull-Rom interpolation, with silence on both sides.
float SampleAt(const std::vector<float>& samples, double position) {
    const auto index = static_cast<size_t>(position);
    const auto at = [&](size_t i) { return i < samples.size() ? samples[i] : 0.f; };
    // At index 0 the subtraction wraps to the largest size_t, which fails the bounds check in `at`
    // and so reads as silence.
    const float a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2);
    const auto t = static_cast<float>(position - static_cast<double>(index));
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

float GainOf(float decibels) {
    return std::pow(10.f, decibels / 20);
}

float SpeedOf(float semitones) {
    return std::exp2(semitones / 12);
}

size_t Wave::FramesIn(double seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * Rate));
}

Wave Wave::Read(const std::filesystem::path& file) {
    // libsndfile wants the format zeroed before it opens a file for reading, and fills in the rest
    // itself.
    SF_INFO info{};
    const SoundFile in = Open(file, SFM_READ, info);
    Wave wave{.channels = info.channels, .samples = std::vector<float>(info.frames * info.channels)};
    sf_readf_float(in.get(), wave.samples.data(), info.frames);
    return wave;
}

void Wave::WriteWav(const std::filesystem::path& file) const {
    Write(*this, file, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
}

void Wave::WriteOgg(const std::filesystem::path& file) const {
    Write(*this, file, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Wave Wave::Mono() const {
    Wave mono{.samples = std::vector<float>(Frames())};
    for (size_t i = 0; i < samples.size(); ++i) mono.samples[i / channels] += samples[i] / static_cast<float>(channels);
    return mono;
}

void Wave::Amplify(float gain) {
    for (float& sample : samples) sample *= gain;
}

// Start and count are used directly as sample indexes, so this wave has to be mono too. It grows
// when the part reaches past its end and is never shortened. At speed 2, a part of 1000 samples
// fills 500.
void Wave::Add(const Wave& part, float at, float gain, float speed) {
    const size_t start = FramesIn(at);
    const auto count = static_cast<size_t>(static_cast<double>(part.samples.size()) / speed);
    samples.resize(std::max(samples.size(), start + count));
    for (size_t i = 0; i < count; ++i)
        samples[start + i] += gain * SampleAt(part.samples, static_cast<double>(i) * speed);
}

void Wave::Cut(float seconds, float fade) {
    samples.resize(std::min(Frames(), FramesIn(seconds)) * channels);
    // A fade longer than the wave covers all of it. The loop below runs backwards from the last
    // sample, which is multiplied by zero.
    const size_t count = std::min(Frames(), FramesIn(fade)) * channels;
    for (size_t i = 0; i < count; ++i) {
        const float rise = std::sin(std::numbers::pi_v<float> / 2 * static_cast<float>(i) / static_cast<float>(count));
        samples[samples.size() - 1 - i] *= rise * rise;
    }
}

void Wave::TrimTail() {
    const float floor = Peak() * GainOf(InaudibleDecibels);
    // The search runs from the end, so the distance from the hit to rend() counts the samples up
    // to and including the last audible one. In a silent wave nothing exceeds the floor of zero,
    // and the result is empty.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > floor; });
    const float seconds = static_cast<float>((samples.rend() - last) / channels) / Rate;
    Cut(seconds, seconds / 8);
}

void Wave::FoldIntoLoop(double seconds) {
    const size_t size = FramesIn(seconds) * channels;
    // A tail longer than the loop goes round more than once: with a size of 4, sample 9 lands on
    // 1. As size is a multiple of channels, each sample stays in its own channel.
    for (size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
}

void Wave::LevelOverall(float loudness) {
    const auto meter = MakeMeter(channels, EBUR128_MODE_I);
    ebur128_add_frames_float(meter.get(), samples.data(), Frames());
    double measured = 0;
    ebur128_loudness_global(meter.get(), &measured);
    Level(*this, measured, loudness);
}

void Wave::LevelLoudestMoment(float loudness) {
    const auto meter = MakeMeter(channels, EBUR128_MODE_M);
    // The momentary loudness covers the latest 400 ms, so asking every 50 ms lets the windows
    // overlap and catches a peak that wider steps could straddle.
    const size_t hop = FramesIn(0.05);
    double loudest = -HUGE_VAL;
    for (size_t frame = 0; frame < Frames(); frame += hop) {
        ebur128_add_frames_float(meter.get(), &samples[frame * channels], std::min(hop, Frames() - frame));
        double moment = 0;
        ebur128_loudness_momentary(meter.get(), &moment);
        loudest = std::max(loudest, moment);
    }
    Level(*this, loudest, loudness);
}

}  // namespace Bake
