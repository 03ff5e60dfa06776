/*
 * Drives the game's music through a run of audio requests and checks which sounds can be heard
 * after given spans of time. Tests on the shared fixture start with the world music already
 * requested, make their calls, let time run and compare the audible names. Waits add up within a
 * test, since each goes on from where the last one ended. The final test leaves music aside and
 * compares two mixer gains while snapshots are switched on and off.
 */
#include "ui/audio/MusicMachine.h"

#include "ui/audio/AudioFixture.h"

namespace Common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MusicMachineTest : public Testing::AudioFixture {
protected:
    MusicMachineTest() {
        Audio().InitializeBGM(false);
        Audio().PlayWorldBGM();
    }

    // Loads and plays with no time in between, so the machine has to cope with a play request that
    // arrives while the load is still fresh.
    void EnterLevel(int venueNumber) {
        Audio().StopIngameBGM();
        Audio().LoadInGameBGM(venueNumber);
        Audio().PlayInGameBGM();
    }

    std::vector<std::string> HeardAfter(float seconds) {
        RunFor(seconds, 20);
        return ears.Audible();
    }

    static std::string State() { return Scenes::Find<MusicMachine>()->State(); }
};

TEST_F(MusicMachineTest, FromTheMenuThroughALevelAndItsPauseToTheResultsAndHome) {
    EXPECT_THAT(HeardAfter(0.1f), ElementsAre("music/theme"));
    Audio().LoadInGameBGM(1);
    // The theme outlasts the load request by 0.5 s and is gone by 0.5 + 1.2 = 1.7 s, so the
    // level's music starts out of silence.
    EXPECT_THAT(HeardAfter(0.5f), ElementsAre("music/theme"));
    EXPECT_THAT(HeardAfter(1.2f), IsEmpty());
    Audio().PlayInGameBGM();
    EXPECT_THAT(HeardAfter(0.1f), ElementsAre("music/davezize"));

    const auto level = ears.sounds.back();
    // With game time stopped, the gain must still reach 0.25 and come back to 1, so these fades
    // may not depend on scaled time.
    Time::SetScale(0);
    Audio().PauseBGM(true);
    RunFor(0.6f);
    EXPECT_NEAR(level->settings.gain, 0.25, 0.01);
    Audio().PauseBGM(false);
    RunFor(0.6f);
    EXPECT_NEAR(level->settings.gain, 1, 0.01);

    Audio().PlayResultsBGM(true);
    EXPECT_THAT(HeardAfter(1), ElementsAre("stingers/SuccessStinger"));
    EXPECT_THAT(HeardAfter(3), ElementsAre("music/success"));
    Audio().LoadWorldBGM();
    Audio().PlayWorldBGM();
    EXPECT_THAT(HeardAfter(0.1f), ElementsAre("music/theme"));
}

TEST_F(MusicMachineTest, LayersGiveWayToWhatWasPlayingBefore) {
    Audio().PlayChestBGM();
    EXPECT_THAT(HeardAfter(0.1f), ElementsAre("music/chest"));
    Audio().StopChestBGM();
    EXPECT_THAT(HeardAfter(0.6f), ElementsAre("music/theme"));

    Audio().PlayStingerBGM(AudioId::StingerShopUp);
    // Asked for while the first stinger plays, this one is not heard at 1 s, nor after it at 1 + 2
    // = 3 s.
    Audio().PlayStingerBGM(AudioId::StingerXPUp);
    EXPECT_THAT(HeardAfter(1), ElementsAre("music/theme", "stingers/StingerShopUp"));
    EXPECT_THAT(HeardAfter(2), ElementsAre("music/theme"));
    EXPECT_EQ(State(), "World");

    EnterLevel(2);
    Audio().PauseBGM(true);
    Audio().PlaySummonBGM();
    EXPECT_THAT(HeardAfter(0.1f), ElementsAre("music/summon"));
    Audio().StopSummonBGM();
    // Ending the summon layer must lead back to the paused level, not to a playing one.
    EXPECT_THAT(HeardAfter(2), ElementsAre("music/radorodu"));
    EXPECT_EQ(State(), "Paused");
}

TEST_F(MusicMachineTest, LeavingDuringALevelUpStingerStillChangesTheMusic) {
    Audio().PlayStingerBGM(AudioId::StingerXPUp);
    EnterLevel(1);
    EXPECT_THAT(HeardAfter(5), ElementsAre("music/davezize"));

    Audio().PlayResultsBGM(false);
    EXPECT_THAT(HeardAfter(5), ElementsAre("music/failure"));
    Audio().PlayStingerBGM(AudioId::StingerXPUp);
    Audio().LoadWorldBGM();
    Audio().PlayWorldBGM();
    EXPECT_THAT(HeardAfter(5), ElementsAre("music/theme"));
}

TEST_F(MusicMachineTest, ResultsWithoutAStingerGoStraightToTheirMusic) {
    EnterLevel(3);
    EXPECT_THAT(HeardAfter(0.1f), IsEmpty());
    // Goes to the machine directly in order to pass null for the stinger; the music must then be
    // there within 0.2 s.
    Scenes::Find<MusicMachine>()->RequestResults(true, nullptr);
    EXPECT_THAT(HeardAfter(0.2f), ElementsAre("music/success"));
}

using SnapshotSwitchTest = Testing::EngineTest;

TEST_F(SnapshotSwitchTest, SwitchingOffNeedsAnEarlierSnapshotAndSwingsBack) {
    const AudioMixerSnapshot first{"first", {{"a", 0}}}, second{"second", {{"b", 0}}};
    SnapshotSwitch snapshots({first, second});
    const auto gains = [&mixer = Runtime::Get<AudioMixer>()] { return std::pair(mixer.Gain("a"), mixer.Gain("b")); };
    snapshots.Switch(first, 0);
    {
        // Lives only for this block, so the error is expected from this one call, made when no
        // snapshot came before the first.
        const Testing::ExpectedErrors errors("Failed to switch off snapshot first.");
        snapshots.SwitchOff(first, 0);
    }
    snapshots.Switch(second, 0);
    snapshots.SwitchOff(second, 0);
    EXPECT_THAT(gains(), testing::Pair(1, 0));
    // Repeating the call does not repeat its result: the gains go from (1, 0) to (0, 1).
    snapshots.SwitchOff(second, 0);
    EXPECT_THAT(gains(), testing::Pair(0, 1));
}

}  // namespace
}  // namespace Common
