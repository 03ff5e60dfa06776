/*
 * Asks the audio manager for effects, loops, voices and count-ups, and reads from a recording
 * device which clips started, at what pitch, and which were stopped. The fixture also gathers
 * warnings, as a missing clip is to be logged and skipped. The last test makes its requests with
 * no audio scene loaded.
 */
#include "ui/audio/AudioFixture.h"
#include "ui/audio/AudioTrigger.h"
#include "ui/audio/IncrementingAudio.h"
#include "ui/audio/VoiceSets.h"

namespace Common {
namespace {

using enum AudioId;
using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

class AudioManagerTest : public Testing::AudioFixture {
protected:
    std::vector<std::string> _warnings;
    // Made after the base fixture has loaded the scene, so warnings from loading are not gathered.
    // Declared after the list it writes to, so it is destroyed first.
    Log::Listener _listener{[this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Warning) _warnings.emplace_back(message);
    }};
};

TEST_F(AudioManagerTest, ABusyPoolCutsItsOldestSoundAndAMissingIdCostsNoTurn) {
    Audio().PlaySFX(Pour);
    Audio().PlaySFX(Cheer);
    EXPECT_THAT(_warnings, ElementsAre("Missing AudioId: Cheer from the SFX Library."));
    // Pour and fifteen Ticks make sixteen sounds, which all fit; the next Tick cuts Pour. Had the
    // missing Cheer used a turn, Pour would have gone one Tick earlier.
    for (int i = 0; i < 15; ++i) Audio().PlaySFX(Tick);
    EXPECT_FALSE(ears.sounds[0]->stopped);
    Audio().PlaySFX(Tick);
    EXPECT_TRUE(ears.sounds[0]->stopped);
    EXPECT_FALSE(ears.sounds[1]->stopped);
}

TEST_F(AudioManagerTest, ASoloWindowCountsGameTime) {
    Time::SetScale(0);
    Audio().PlaySFXSolo(CoinDrop, 0.5f);
    // No game time passes at scale 0, so the half-second window is still open after this.
    RunFor(1);
    Audio().PlaySFXSolo(CoinDrop, 0.5f);
    EXPECT_EQ(ears.sounds.size(), 1u);
    Time::SetScale(1);
    RunFor(0.6f);
    Audio().PlaySFXSolo(CoinDrop, 0.5f);
    EXPECT_EQ(ears.sounds.size(), 2u);
}

TEST_F(AudioManagerTest, ASharedLoopSoundsUntilItsLastUserStops) {
    Audio().PlaySharedLoop(Increment);
    Audio().PlaySharedLoop(Increment);
    Audio().StopSharedLoop(Increment);
    ASSERT_EQ(ears.sounds.size(), 1u);
    EXPECT_TRUE(ears.sounds[0]->settings.loop && !ears.sounds[0]->stopped);
    Audio().StopSharedLoop(Increment);
    // One stop too many must not leave the count below zero, or the loop would not start properly
    // when it is next played.
    Audio().StopSharedLoop(Increment);
    EXPECT_THAT(ears.Audible(), IsEmpty());

    Audio().PlaySharedLoop(Increment);
    Audio().PlaySharedLoop(Increment);
    EXPECT_THAT(ears.Audible(), ElementsAre("sfx/Increment"));
    // With true, one stop ends the loop although it was played twice.
    Audio().StopSharedLoop(Increment, true);
    EXPECT_THAT(ears.Audible(), IsEmpty());
}

TEST_F(AudioManagerTest, WorkersOverlapEachOtherButNotThemselves) {
    Audio().PlayWorkerVoice(WorkerId::hoot, WorkerEmotion::Appear);
    Audio().PlayWorkerVoice(WorkerId::niny, WorkerEmotion::EnterSad);
    Audio().PlayWorkerVoice(WorkerId::hoot, WorkerEmotion::Hide);
    Audio().PlayPatronVoice(PatronVoiceId::poll, PatronEmotion::Angry_Dissatisfied);
    // The second voice of hoot cut its first, while the other two speakers were left alone.
    EXPECT_THAT(ears.Audible(),
                ElementsAre("voices/niny/EnterSad", "voices/hoot/Hide", "voices/poll/AngryDisatisfied"));
}

TEST_F(AudioManagerTest, MissingClipsAreLoggedAndSkipped) {
    Audio().PlayStingerBGM(Pour);
    Audio().PlayVoice(Pour);
    Audio().PlayPatronVoice(PatronVoiceId{99}, PatronEmotion::Order);
    Audio().PlayWorkerVoice(WorkerId{99}, WorkerEmotion::Hide);
    const auto empty =
        Build("{name: Empty, AudioSource: , VoiceSetData: {audioSource: $self}, AudioTriggerRandomized: }");
    Step();
    empty->GetComponent<VoiceSetData>()->Play(VoiceEmotion::Furious);
    empty->GetComponent<AudioTrigger>()->Play();
    // One warning for each of the six requests, four to the manager and two to the components.
    EXPECT_EQ(_warnings.size(), 6u);
    EXPECT_THAT(ears.sounds, IsEmpty());
}

TEST_F(AudioManagerTest, ACountUpClimbsBelowItsLimitAndASecondPlayEndsTheFirst) {
    const auto counter = Build(R"(
        AudioSource: {clip: sfx/IncrementCoin}
        IncrementingAudio: {audio: $self, pitchUp: 0.1})")
                             ->GetComponent<IncrementingAudio>();
    counter->Play();
    counter->Play();
    RunFor(0.38f);
    counter->Stop();
    RunFor(1);
    std::vector<float> pitches;
    for (const auto& sound : ears.sounds) pitches.push_back(sound->settings.pitch);
    // The pitch climbs from 1.1 to 1.2 and holds there. A first run still going would have mixed
    // in more sounds, and one that outlived Stop would have added some in the last second.
    EXPECT_THAT(pitches, ElementsAre(FloatEq(1.1f), FloatEq(1.1f), FloatEq(1.2f), FloatEq(1.2f), FloatEq(1.2f)));
}

using NoAudioManagerTest = Testing::EngineTest;

TEST_F(NoAudioManagerTest, EveryKindOfRequestIsHarmless) {
    AudioManager& audio = AudioManager::Get();
    EXPECT_NO_THROW({
        audio.PlaySFX(Pour);
        audio.PlaySharedLoop(Increment);
        audio.StopSharedLoop(Increment);
        audio.PlayRandomPatronVoice();
        audio.PlayStingerBGM(StingerXPUp);
        audio.PlayResultsBGM(true);
        audio.LoadInGameBGM(1);
        audio.PauseBGM(true);
    });
}

}  // namespace
}  // namespace Common
