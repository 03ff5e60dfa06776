// Measurements of the baked files themselves, decoded as the game decodes them.

#include <cmath>
#include <ranges>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/audio/SoundStream.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using BakedSoundTest = Testing::EngineTest;

// Takes the larger of the two extremes without its sign. The negation is done in int, where
// -(-32768) fits. The samples must not be empty.
int Peak(std::span<const int16_t> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest);
}

// Full scale, 32767, is 0 dB and half of it about -6. A sample of 0 gives minus infinity, which
// fails a lower bound and passes an upper one.
float Decibels(int sample) {
    return 20 * std::log10(static_cast<float>(sample) / INT16_MAX);
}

/// A click is a step across the seam much larger than any between the samples next to it.
void ExpectSeamless(const std::vector<int16_t>& samples, int channels) {
    constexpr int Near = 32;
    constexpr int Inaudible = 150;
    const auto size = std::ssize(samples);
    // Compares a sample with the one before it in the same channel, wrapping round the end. In
    // stereo, i = 0 compares the first sample with the one at size - 2, which is the seam.
    const auto stepInto = [&](int i) {
        return std::abs(samples[(size + i) % size] - samples[(size + i - channels) % size]);
    };
    // Beginning at Inaudible keeps a quiet clip from failing on tiny steps: one under 300 across
    // the seam passes whatever lies beside it.
    int across = 0, beside = Inaudible;
    for (int i = -Near * channels; i < Near * channels; ++i) {
        int& largest = i >= 0 && i < channels ? across : beside;
        largest = std::max(largest, stepInto(i));
    }
    EXPECT_LT(across, 2 * beside);
}

TEST_F(BakedSoundTest, NoClipIsSilentClippedOrCutOffAndLoopsAreSeamless) {
    int measured = 0;
    for (const std::string& name : Assets::Names(AudioClip::Kind)) {
        if (name.ends_with(AudioClip::SamplesSuffix)) continue;
        SCOPED_TRACE(name);
        ++measured;
        const auto clip = Assets::Load<AudioClip>(name);
        const auto stream = clip->open();
        const std::vector<int16_t> samples = stream->ReadAll();
        EXPECT_NEAR(clip->length, double(samples.size()) / stream->Channels() / stream->Rate(), 1e-4);
        EXPECT_THAT(Decibels(Peak(samples)), testing::AllOf(testing::Gt(-20), testing::Lt(-1)));
        if (name.starts_with("music/") || name == "sfx/Increment") {
            ExpectSeamless(samples, stream->Channels());
        } else {
            // -45 dB is about 184 of 32767, so the clip has to have died away by its last samples.
            EXPECT_LT(Decibels(Peak(std::span(samples).last(16))), -45);
        }
        if (name.starts_with("music/")) {
            const size_t tenthOfASecond = stream->Rate() * stream->Channels() / 10;
            EXPECT_GT(Decibels(Peak(std::span(samples).last(tenthOfASecond))), -45) << "a gap before the loop repeats";
        }
    }
    // Keeps the test from passing because it found few clips or none.
    EXPECT_GT(measured, 250);
}

float PeakOf(std::span<const float> samples) {
    return std::ranges::max(samples | std::views::transform([](float sample) { return std::abs(sample); }));
}

/// In stereo samples, found with a clip that starts at full tilt.
size_t DelayOf(OpenAlDevice& device, AudioSource& source) {
    constexpr int Rate = 44100;
    // Half of full scale from the very start, so the first sample heard that is not 0 marks the
    // device's delay.
    const auto open = [] { return SoundStream::FromSamples(std::vector<int16_t>(Rate / 10, INT16_MAX / 2), 1, Rate); };
    source.SetClip(std::make_shared<AudioClip>(AudioClip{"step", 0.1f, open}));
    source.Play();
    std::vector<float> heard(Rate / 100);
    device.Render(heard);
    source.Stop();
    // If nothing is heard, this is the full 441 samples rendered.
    return static_cast<size_t>(std::ranges::find_if(heard, [](float sample) { return sample != 0; }) - heard.begin());
}

/// A loop begins with the ringing of its own end, which must not jump out of silence when the music starts.
TEST_F(BakedSoundTest, MusicBeginsFromSilenceAndIsFullWithinAFewMilliseconds) {
    constexpr int Rate = 44100;
    constexpr size_t Millisecond = 2 * Rate / 1000;  // Of stereo samples.
    const std::shared_ptr device = OpenAlDevice::OpenLoopback(Rate);
    ASSERT_TRUE(device);
    Runtime::Provide<IAudioDevice>(device);
    const auto source = Spawn<AudioSource>();
    const size_t delay = DelayOf(*device, *source);
    source->SetLoop(true);
    int measured = 0;
    for (const std::string& name : Assets::Names(AudioClip::Kind)) {
        if (!name.starts_with("music/") || name.ends_with(AudioClip::SamplesSuffix)) continue;
        SCOPED_TRACE(name);
        ++measured;
        source->SetClip(Assets::Load<AudioClip>(name));
        std::vector<int16_t> baked(32 * Millisecond);
        ASSERT_EQ(source->Clip()->open()->Read(baked), baked.size()) << "music is stereo";
        // Longer by the delay, so that once the delay is cut off, heard and baked match index for
        // index.
        std::vector<float> heard(delay + baked.size());
        device->Render(heard);  // Whatever played before has gone.
        source->Play();
        device->Render(heard);
        heard.erase(heard.begin(), heard.begin() + static_cast<ptrdiff_t>(delay));

        // The first sample of both channels has to stay under 4 steps of the 16-bit scale.
        EXPECT_LT(PeakOf(std::span(heard).first(2)), 4.0f / INT16_MAX);
        // How loud the device plays the clip, from its level in the baked file.
        const auto gainOver = [&](size_t fromMillisecond, size_t milliseconds) {
            const size_t from = fromMillisecond * Millisecond, count = milliseconds * Millisecond;
            const int bakedPeak = Peak(std::span(baked).subspan(from, count));
            return PeakOf(std::span(heard).subspan(from, count)) * INT16_MAX / static_cast<float>(bakedPeak);
        };
        // Compares milliseconds 6 to 8 with 16 to 32, the end of what was read. Dividing by the
        // baked peak takes out how loud the music itself is there, so what is left is the fade at
        // the start.
        EXPECT_GT(gainOver(6, 2), 0.9f * gainOver(16, 16));
    }
    EXPECT_EQ(measured, 8);
}

}  // namespace
}  // namespace Engine
