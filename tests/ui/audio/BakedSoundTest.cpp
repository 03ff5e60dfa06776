// Measurements of the baked files themselves, decoded as the game decodes them.

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundStream.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using BakedSoundTest = Testing::EngineTest;

int Peak(std::span<const int16_t> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest);
}

float Decibels(int sample) {
    return 20 * std::log10(static_cast<float>(sample) / INT16_MAX);
}

/// A click is a step across the seam much larger than any between the samples next to it.
void ExpectSeamless(const std::vector<int16_t>& samples, int channels) {
    constexpr int Near = 32;
    constexpr int Inaudible = 150;
    const auto size = std::ssize(samples);
    const auto stepInto = [&](int i) {
        return std::abs(samples[(size + i) % size] - samples[(size + i - channels) % size]);
    };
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
            EXPECT_LT(Decibels(Peak(std::span(samples).last(16))), -45);
        }
        if (name.starts_with("music/")) {
            const size_t tenthOfASecond = stream->Rate() * stream->Channels() / 10;
            EXPECT_GT(Decibels(Peak(std::span(samples).last(tenthOfASecond))), -45) << "a gap before the loop repeats";
        }
    }
    EXPECT_GT(measured, 250);
}

}  // namespace
}  // namespace Engine
