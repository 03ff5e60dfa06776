/*
 * Checks sound at two levels. The first tests run without a device and look only at positions and
 * mixer values, which must follow real time even when the time scale is 0. LoopbackTest puts in an
 * OpenAL device that renders into memory; Listen steps the engine and the device together and
 * reduces the left channel to a peak, a frequency and the largest jump between samples. A pure
 * tone as the clip makes these three numbers predictable.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/audio/SoundStream.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

constexpr int Rate = 44100;
constexpr float ToneHertz = 400;

Asset<AudioClip> Tone(float seconds) {
    // The samples are made when the clip is opened and not before, so a clip can be opened again
    // and again.
    const auto open = [seconds] {
        std::vector<int16_t> samples(std::lround(seconds * Rate));
        // Both clip lengths used below hold whole cycles, 400 in 1 second and 2400 in 6, so the
        // end joins the start smoothly and a click in a loop cannot come from the tone itself.
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(16000 * std::sin(2 * std::numbers::pi * ToneHertz * double(i) / Rate));
        return SoundStream::FromSamples(std::move(samples), 1, Rate);
    };
    return std::make_shared<AudioClip>(AudioClip{"tone", seconds, open});
}

using AudioSourceTest = Testing::EngineTest;

TEST_F(AudioSourceTest, KeepsRealTimeWithoutADeviceAndDecodesNothing) {
    const auto source = Spawn<AudioSource>();
    // There is no function to open this clip, so an attempt to decode it could not succeed.
    source->SetClip(std::make_shared<AudioClip>(AudioClip{"unread", 1, nullptr}));
    source->SetPitch(2);
    Time::SetScale(0);
    source->PlayDelayed(0.5f);
    RunFor(0.4f);
    EXPECT_EQ(source->Position(), 0);
    RunFor(0.5f);
    // After 0.9 seconds the delay of 0.5 has passed and 0.4 seconds at pitch 2 have played 0.8 of
    // the clip. Another 0.2 seconds bring it to 1.2, past the end.
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SnapshotsBlendOnRealTimeFromWhereverTheMixIs) {
    auto& mixer = Runtime::Get<AudioMixer>();
    const AudioMixerSnapshot snapshots[] = {{"one", {{"a", 0}}}, {"other", {{"b", -6}}}};
    Time::SetScale(0);
    mixer.TransitionToSnapshots(snapshots, std::array{1.0f, 0.0f}, 0);
    // Gain is a factor and GetFloat is in decibels. A bus that the chosen snapshot does not
    // mention is silent, with a gain of 0.
    EXPECT_EQ(mixer.Gain("b"), 0);

    mixer.TransitionToSnapshots(snapshots, std::array{0.0f, 1.0f}, 1);
    RunFor(0.5f);
    const float halfway = mixer.GetFloat("a");
    EXPECT_THAT(halfway, testing::AllOf(testing::Gt(-30), testing::Lt(-3)));
    // The same transition started again midway must go on from the present value without a jump,
    // and takes its full second anew.
    mixer.TransitionToSnapshots(snapshots, std::array{0.0f, 1.0f}, 1);
    EXPECT_NEAR(mixer.GetFloat("a"), halfway, 0.01);
    RunFor(1.1f);
    EXPECT_EQ(mixer.Gain("a"), 0);
    EXPECT_NEAR(mixer.GetFloat("b"), -6, 0.01);
}

/// Listens to what OpenAL really mixes. The parameter is a clip length: short clips are kept, long ones streamed.
class LoopbackTest : public Testing::EngineTest, public testing::WithParamInterface<float> {
protected:
    struct Heard {
        float peak = 0;
        float hertz = 0;
        float largestStep = 0;
    };

    void SetUp() override {
        _device = OpenAlDevice::OpenLoopback(Rate);
        // A fatal failure here also skips the test body, which would otherwise use a null device.
        ASSERT_TRUE(_device);
        Runtime::Provide<IAudioDevice>(_device);
        _source = Spawn<AudioSource>();
        _source->SetClip(Tone(GetParam()));
    }

    /// Lets `skip` seconds pass, then measures the left channel.
    Heard Listen(float skip, float seconds) {
        // At 44100 frames a second one step is 735 frames, or 1470 floats, as left and right
        // alternate.
        constexpr int FramesPerStep = Rate / 60;
        std::vector<float> left, stereo(2 * FramesPerStep);
        for (int step = 0; step < std::lround((skip + seconds) * 60); ++step) {
            Step();
            // Skipped steps are rendered too, otherwise the sound would fall behind the engine's
            // time. Listen(0.05, 0.2) renders 15 steps and keeps the last 12.
            _device->Render(stereo);
            for (int i = 0; step >= std::lround(skip * 60) && i < FramesPerStep; ++i) left.push_back(stereo[2 * i]);
        }
        Heard heard;
        for (size_t i = 1; i < left.size(); ++i) {
            heard.peak = std::max(heard.peak, std::abs(left[i]));
            heard.largestStep = std::max(heard.largestStep, std::abs(left[i] - left[i - 1]));
            // One rise through zero is one cycle. In half a second a single cycle more or less
            // shifts the result by 2 hertz, hence the tolerances in the tests.
            if (left[i - 1] < 0 && left[i] >= 0) heard.hertz += 1 / seconds;
        }
        return heard;
    }

    std::shared_ptr<OpenAlDevice> _device;
    Ref<AudioSource> _source;
};

TEST_P(LoopbackTest, PitchRaisesTheToneAndEndsItSooner) {
    _source->SetPitch(2);
    _source->Play();
    EXPECT_NEAR(Listen(0, GetParam() / 2).hertz, 2 * ToneHertz, 5);
    EXPECT_LT(Listen(0.05f, 0.2f).peak, 0.001);
}

TEST_P(LoopbackTest, ALoopHasNoGapOrClickAndStopsWhenTold) {
    _source->SetLoop(true);
    _source->Play();
    // Starting at 0.1 and lasting two clip lengths, the window holds the seam of the loop twice.
    const Heard heard = Listen(0.1f, 2 * GetParam());
    EXPECT_NEAR(heard.hertz, ToneHertz, 1);
    // A sine changes fastest at its zero crossing, here by about 0.057 of its peak per sample. A
    // gap or click would show as a larger step.
    const float steepestOfASine = heard.peak * 2 * std::numbers::pi_v<float> * ToneHertz / Rate;
    EXPECT_LT(heard.largestStep, 1.1f * steepestOfASine);
    _source->Stop();
    EXPECT_LT(Listen(0.05f, 0.1f).peak, 0.001);
}

TEST_P(LoopbackTest, BusesAddUpInDecibels) {
    auto& mixer = Runtime::Get<AudioMixer>();
    _source->SetBus("music/intro");
    _source->Play();
    const float full = Listen(0.05f, 0.1f).peak;
    ASSERT_GT(full, 0.1);
    mixer.SetFloat("music", -14);
    mixer.SetFloat("music/intro", -6);
    // -14 and -6 make -20 decibels, which is a tenth of the amplitude.
    EXPECT_NEAR(Listen(0.05f, 0.1f).peak / full, 0.1, 0.005);
    mixer.SetFloat("music", AudioMixer::SilentDecibels);
    EXPECT_LT(Listen(0.05f, 0.1f).peak, 1e-5);
}

TEST_P(LoopbackTest, HoweverManySoundsOverlapTheyAreBentBelowFullScaleAndNotSilenced) {
    constexpr int Crowd = 8;
    std::vector<Ref<AudioSource>> sources{_source};
    while (sources.size() < Crowd) sources.push_back(Spawn<AudioSource>());
    // One tone peaks at about 0.49 of full scale, so eight in step would reach almost 4 if they
    // were simply added.
    for (const Ref<AudioSource>& source : sources) {
        source->SetClip(Tone(GetParam()));
        source->Play();
    }
    const float peak = Listen(0, 0.5f).peak;
    EXPECT_LE(peak, 1);
    EXPECT_GT(peak, 0.5);
}

TEST_P(LoopbackTest, ADamagedClipIsLoggedOnceAndStillKeepsTime) {
    const Testing::ExpectedErrors errors("cannot be played");
    // Begins with the mark of an Ogg file, so the damage shows only when the rest is read.
    const auto open = [] { return SoundStream::FromFile("OggS and then nothing of the kind"); };
    _source->SetClip(std::make_shared<AudioClip>(AudioClip{"damaged", GetParam(), open}));
    _source->Play();
    // The second Play must not log the error again.
    _source->Play();
    EXPECT_TRUE(_source->IsPlaying());
    EXPECT_EQ(errors.Heard().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(KeptAndStreamed, LoopbackTest, testing::Values(1.0f, 6.0f));

}  // namespace
}  // namespace Engine
