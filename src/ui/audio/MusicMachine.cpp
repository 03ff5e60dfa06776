/*
 * Runs the music as a state machine: requests send events, the transition table picks the next
 * state, and the actions on entry and exit change clips, sources and snapshots. Data for a state
 * is stored before its event is sent, because the state reads it on entry. Stinger states end
 * themselves, through a routine that sends StingerEnded once the clip's length has passed.
 */
#include "ui/audio/MusicMachine.h"

namespace Common {
namespace {

using namespace MusicEvent;

constexpr float AtOnce = 0;
constexpr float QuickFade = 0.5f;
constexpr float WorldFade = 1;
constexpr float SlowFade = 1.5f;

}  // namespace

REGISTER_COMPONENT(MusicMachine);

void MusicMachine::Begin() {
    // Must list each snapshot that the states use: one that is not found here would blend the
    // mixer to all-zero weights.
    _snapshots = SnapshotSwitch({_snapBGMPrimary, _snapBGMSecondary, _snapBGMStinger, _snapBGMPaused, _snapLoading});
    AddStates();
    AddTransitions();
    _bgmFsm.Start("Init");
}

void MusicMachine::LoadInGame(int venueNumber) {
    _currentVenueToLoad = venueNumber;
    Send(LoadIngame);
}

void MusicMachine::RequestStinger(Asset<AudioClip> stinger) {
    _nextStinger = std::move(stinger);
    Send(PlayStinger);
}

void MusicMachine::RequestResults(bool didSucceed, Asset<AudioClip> stinger) {
    _nextStinger = std::move(stinger);
    // The Results state sets no clip of its own, so the choice must be on the source before the
    // event.
    _bgmSecondary->SetClip(didSucceed ? _successBGM : _failedBGM);
    Send(PlayResults);
}

Asset<AudioClip> MusicMachine::GetVenueAudio(int venueNumber) const {
    return venueNumber == 1 ? _v1DavezizeBGM : venueNumber == 2 ? _v2RadoroduBGM : nullptr;
}

void MusicMachine::AddStates() {
    // These need no actions: the exit from a loading state has already started the music of World
    // or InGame.
    for (const auto name : {"Init", "World", "InGame"}) _bgmFsm.AddState(name);

    // The clips are given as functions, so the venue is looked up at loading time and not when the
    // states are built.
    AddLoadingState("LoadingWorld", WorldFade, [this] { return _mainThemeBGM; });
    AddLoadingState("LoadingIngame", SlowFade, [this] { return GetVenueAudio(_currentVenueToLoad); });
    _bgmFsm.AddState("RestartingIngame").OnEnter([this] { _snapshots.Switch(_snapLoading, SlowFade); });

    // The summon states sound alike and differ in where EndSummon leads. Their clips are copied
    // here, so a clip assigned after Begin would not be heard.
    for (const auto name : {"Summon", "InGameSummon", "InGameSummonPaused", "InGameSummonResults"})
        AddLayerState(name, _summonBGM, SlowFade);
    AddLayerState("Party", _partyBGM, SlowFade);
    AddLayerState("Chest", _chestBGM, QuickFade);

    AddStingerState("LevelUpStinger", &MusicMachine::FadeBackUnderStinger);
    AddStingerState("ResultsLevelUpStinger", &MusicMachine::FadeBackUnderStinger);
    AddStingerState("ResultsStinger", &MusicMachine::WaitOutStinger);

    _bgmFsm.AddState("Paused").OnEnter([this] { _snapshots.Switch(_snapBGMPaused, QuickFade); }).OnExit([this] {
        _snapshots.SwitchOff(_snapBGMPaused, QuickFade);
    });
    _bgmFsm.AddState("Results").OnEnter([this] {
        // A summon can interrupt ResultsStinger, whose exit stops the routine but not the source,
        // so the stinger may still be playing on arrival from InGameSummonResults.
        _bgmStinger->Stop();
        PlaySecondary();
    });
}

void MusicMachine::AddTransitions() {
    _bgmFsm.AddTransitions({
        {"Init", InitWorld, "LoadingWorld"},
        {"Init", InitInGame, "LoadingIngame"},

        {"LoadingWorld", PlayWorld, "World"},
        {"World", PlaySummon, "Summon"},
        {"World", PlayParty, "Party"},
        {"World", PlayChest, "Chest"},
        {"World", PlayStinger, "LevelUpStinger"},
        {"World", LoadIngame, "LoadingIngame"},
        {"Summon", EndSummon, "World"},
        {"Party", EndParty, "World"},
        {"Chest", EndChest, "World"},
        {"LevelUpStinger", StingerEnded, "World"},
        {"LevelUpStinger", LoadIngame, "LoadingIngame"},

        {"RestartingIngame", LoadIngame, "LoadingIngame"},
        {"LoadingIngame", PlayIngame, "InGame"},
        {"InGame", Pause, "Paused"},
        {"InGame", PlayResults, "ResultsStinger"},
        {"InGame", PlaySummon, "InGameSummon"},
        {"InGameSummon", EndSummon, "InGame"},
        {"Paused", Resume, "InGame"},
        {"Paused", PlayResults, "ResultsStinger"},
        {"Paused", PlaySummon, "InGameSummonPaused"},
        {"InGameSummonPaused", EndSummon, "Paused"},

        {"ResultsStinger", StingerEnded, "Results"},
        {"ResultsStinger", PlaySummon, "InGameSummonResults"},
        {"Results", PlaySummon, "InGameSummonResults"},
        {"InGameSummonResults", EndSummon, "Results"},
        {"ResultsLevelUpStinger", StingerEnded, "Results"},
    });
    // Unlike the world's level-up, which returns to World, these go on to Results when the stinger
    // ends.
    for (const auto from : {"InGame", "Paused", "Results"})
        _bgmFsm.AddTransitions({{from, PlayStinger, "ResultsLevelUpStinger"}});
    for (const auto from : {"InGame", "Paused", "ResultsStinger", "Results", "ResultsLevelUpStinger"})
        _bgmFsm.AddTransitions({{from, LoadWorld, "LoadingWorld"}, {from, StopIngame, "RestartingIngame"}});
    for (const auto from : {"InGameSummon", "InGameSummonPaused", "InGameSummonResults"})
        _bgmFsm.AddTransitions({{from, StopIngame, "RestartingIngame"}});
}

void MusicMachine::AddLoadingState(std::string_view name, float fadeSeconds,
                                   std::function<Asset<AudioClip>()> nextClip) {
    _bgmFsm.AddState(name)
        .OnEnter([=, this] {
            _snapshots.Switch(_snapLoading, fadeSeconds);
            _loadingSecondsLeft = fadeSeconds;
        })
        .OnUpdate([=, this] {
            // Hands over the clip once, in the update that uses up the fade. With 1 second left
            // and updates of 0.4, that is the third (0.6, 0.2, -0.2); after it the first test
            // fails.
            if (_loadingSecondsLeft > 0 && (_loadingSecondsLeft -= Time::Delta()) <= 0)
                _bgmPrimary->SetClip(nextClip());
        })
        .OnExit([=, this] {
            // Loading may finish before the fade does, and then the update has not set the clip
            // yet.
            _bgmPrimary->SetClip(nextClip());
            _bgmStinger->Stop();
            _snapshots.Switch(_snapBGMPrimary, AtOnce);
            _bgmPrimary->Play();
        });
}

void MusicMachine::AddLayerState(std::string_view name, Asset<AudioClip> clip, float fadeOutSeconds) {
    _bgmFsm.AddState(name)
        .OnEnter([=, this] {
            _bgmSecondary->SetClip(clip);
            // Leaving the state does not stop this source, so the layer stays audible while the
            // mix blends back.
            PlaySecondary();
        })
        .OnExit([=, this] { _snapshots.SwitchOff(_snapBGMSecondary, fadeOutSeconds); });
}

void MusicMachine::AddStingerState(std::string_view name, Routine (MusicMachine::*ending)(float)) {
    _bgmFsm.AddState(name)
        .OnEnter([=, this] {
            _snapshots.Switch(_snapBGMStinger, AtOnce);
            _bgmStinger->SetClip(_nextStinger);
            _bgmStinger->Play();
            // Without a clip the length is 0, so the state still ends by itself.
            _stingerEnding = StartRoutine((this->*ending)(_nextStinger ? _nextStinger->length : 0));
        })
        // Left early, the ending would bring back the old mix, or end a later stinger.
        .OnExit([this] { _stingerEnding.Stop(); });
}

void MusicMachine::PlaySecondary() {
    _snapshots.Switch(_snapBGMSecondary, AtOnce);
    _bgmSecondary->Play();
}

// Blends back to the earlier mix over the stinger's whole length. SwitchOff does not wait for its
// blend, so the blend and the wait run side by side and finish at about the same time.
Routine MusicMachine::FadeBackUnderStinger(float length) {
    co_await NextFrame();
    _snapshots.SwitchOff(_snapBGMStinger, length);
    co_await WaitOutStinger(length);
}

Routine MusicMachine::WaitOutStinger(float length) {
    co_await RealSeconds(length);
    _bgmStinger->Stop();
    Send(StingerEnded);
}

}  // namespace Common
