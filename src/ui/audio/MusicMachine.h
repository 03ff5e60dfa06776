#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/fsm/Fsm.h"
#include "ui/audio/SnapshotSwitch.h"

namespace Common {

namespace MusicEvent {
inline constexpr std::string_view InitWorld = "InitWorld", InitInGame = "InitInGame";
inline constexpr std::string_view LoadWorld = "LoadWorld", PlayWorld = "PlayWorld";
inline constexpr std::string_view LoadIngame = "LoadIngame", PlayIngame = "PlayIngame", StopIngame = "StopIngame";
inline constexpr std::string_view Pause = "Pause", Resume = "Resume", PlayResults = "PlayResults";
inline constexpr std::string_view PlayStinger = "PlayStinger", StingerEnded = "StingerEnded";
inline constexpr std::string_view PlaySummon = "PlaySummon", EndSummon = "EndSummon";
inline constexpr std::string_view PlayParty = "PlayParty", EndParty = "EndParty";
inline constexpr std::string_view PlayChest = "PlayChest", EndChest = "EndChest";
}  // namespace MusicEvent

/// The audio manager's music: decides what plays on which of three sources, and through which snapshot. The world's
/// theme and the levels' music are on the primary source, passing layers on the secondary, and stingers on the third.
class MusicMachine : public Component {
public:
    /// Builds the machine. Requests that come earlier are ignored, as is any that the current state has no use for.
    void Begin();
    void Send(std::string_view event) { _bgmFsm.SendEvent(event); }
    void LoadInGame(int venueNumber);
    void RequestStinger(Asset<AudioClip> stinger);
    /// Without a stinger, the results' music begins at once.
    void RequestResults(bool didSucceed, Asset<AudioClip> stinger);

    /// Null for a number, counted from 1, that is no venue's.
    Asset<AudioClip> GetVenueAudio(int venueNumber) const;
    const std::string& State() const { return _bgmFsm.GetCurrentState()->GetName(); }

private:
    void Update() override { _bgmFsm.Update(); }

    void AddStates();
    void AddTransitions();
    void AddLoadingState(std::string_view name, float fadeSeconds, std::function<Asset<AudioClip>()> nextClip);
    void AddLayerState(std::string_view name, Asset<AudioClip> clip, float fadeOutSeconds);
    void AddStingerState(std::string_view name, Routine (MusicMachine::*ending)(float));
    void PlaySecondary();
    Routine FadeBackUnderStinger(float length);
    Routine WaitOutStinger(float length);

    Ref<AudioSource> _bgmPrimary, _bgmSecondary, _bgmStinger;
    AudioMixerSnapshot _snapBGMPrimary, _snapBGMSecondary, _snapBGMStinger, _snapBGMPaused, _snapLoading;
    Asset<AudioClip> _mainThemeBGM, _summonBGM, _partyBGM, _chestBGM, _successBGM, _failedBGM;
    Asset<AudioClip> _v1DavezizeBGM, _v2RadoroduBGM;

    Fsm _bgmFsm{"AudioManagerBGM"};
    SnapshotSwitch _snapshots;
    int _currentVenueToLoad = 1;
    /// Until the old music has faded and the primary source can be given the next.
    float _loadingSecondsLeft = 0;
    /// The stinger last asked for. It reaches the source only if a state plays it, so a refused one cuts nothing short.
    Asset<AudioClip> _nextStinger;
    RoutineHandle _stingerEnding;

    REFLECT(MusicMachine, Component, _bgmPrimary, _bgmSecondary, _bgmStinger, _snapBGMPrimary, _snapBGMSecondary,
            _snapBGMStinger, _snapBGMPaused, _snapLoading, _mainThemeBGM, _summonBGM, _partyBGM, _chestBGM, _successBGM,
            _failedBGM, _v1DavezizeBGM, _v2RadoroduBGM);
};

}  // namespace Common
