#pragma once

#include <map>
#include <vector>

#include "framework/scenes/SceneRoot.h"
#include "ui/audio/AudioId.h"
#include "ui/audio/AudioVolumes.h"
#include "ui/audio/VoiceIds.h"

namespace Engine {
struct AudioClip;
}  // namespace Engine

namespace Common {

class AudioList;
class MusicMachine;
class PatronVoiceList;
class WorkerSetData;
enum class AudioType;

/// The game's one audio service: `AudioManager::Get().PlaySFX(AudioId::Pour)`. Effects and voices take turns on pools
/// of sources, cutting the oldest sound when all are busy; music is asked for, and the MusicMachine decides.
class AudioManager : public Quillbyte::SceneRoot {
public:
    /// The registered manager. While there is none, as in a test of one screen, a stand-in that plays nothing.
    static AudioManager& Get();

    void PlaySFX(AudioId id, float pitch = 1) { PlaySFXDelayed(id, 0, pitch); }
    void PlaySFXDelayed(AudioId id, float delay, float pitch = 1);
    /// Plays nothing if the same id was played solo within its window, in game time.
    void PlaySFXSolo(AudioId id, float window, float pitch = 1);

    void PlayVoice(AudioId id, float pitch = 1) { PlayVoiceDelayed(id, 0, pitch); }
    void PlayVoiceDelayed(AudioId id, float delay, float pitch = 1);
    void PlayPatronVoice(PatronVoiceId voice, PatronEmotion emotion);
    void PlayRandomPatronVoice();
    void PlayWorkerVoice(WorkerId worker, WorkerEmotion emotion);

    /// One long effect sounds at a time.
    void PlayLongSFX(AudioId id, bool looped = false) { PlayLongSFXDelayed(id, 0, looped); }
    void PlayLongSFXDelayed(AudioId id, float delay, bool looped = false);
    void StopLongSFX();
    /// A looped long effect that sounds until the last of its users stops it.
    void PlaySharedLoop(AudioId id);
    void StopSharedLoop(AudioId id, bool ignoreOthers = false);

    void InitializeBGM(bool skipToIngame);
    void LoadWorldBGM();
    void PlayWorldBGM();
    /// Venues count from 1 here.
    void LoadInGameBGM(int venueNumber);
    void PlayInGameBGM();
    void StopIngameBGM();
    void PauseBGM(bool paused);
    void PlayResultsBGM(bool didSucceed);
    void PlayStingerBGM(AudioId id);
    void PlaySummonBGM();
    void StopSummonBGM();
    void PlayPartyBGM();
    void StopPartyBGM();
    void PlayChestBGM();
    void StopChestBGM();

    // These change only what is heard; writing the player's settings does that too, and is what screens do.
    void SetBGMVolume(uint16_t volume) { _volumes.SetVolume(VolumeType::Music, volume); }
    void SetSFXVolume(uint16_t volume) { _volumes.SetVolume(VolumeType::SFX, volume); }
    void SetVoiceVolume(uint16_t volume) { _volumes.SetVolume(VolumeType::Voices, volume); }
    void ToggleBGM(bool enabled) { _volumes.Toggle(VolumeType::Music, enabled); }
    void ToggleSFX(bool enabled) { _volumes.Toggle(VolumeType::SFX, enabled); }
    void ToggleVoice(bool enabled) { _volumes.Toggle(VolumeType::Voices, enabled); }
    void LoadAudioVolumeFromData() { _volumes.LoadFromPlayerData(); }
    void SaveAudioSettings() { _volumes.SaveToPlayerData(); }

    void SetListenerPosition(Ref<GameObject> parent);
    void ResetListenerPosition() { SetListenerPosition(Owner()); }

protected:
    Routine InitializeRoutine() override;

private:
    /// Sources that are used in turn.
    struct SourcePool {
        std::vector<Ref<AudioSource>> sources;
        size_t next = 0;

        void Play(std::string_view bus, Asset<AudioClip> clip, float delay, float pitch);
    };

    void LoadAudioSettings();
    /// Null, with a warning that names the library, if the id is not in it.
    Asset<AudioClip> FindClip(AudioType type, AudioId id, std::string_view library) const;
    void RequestMusic(std::string_view event);

    Asset<AudioList> _audioList;
    Asset<PatronVoiceList> _patronVoiceList;
    Ref<GameObject> _sfxSourcePool;  ///< Every source on or under it is in the pool.
    Ref<GameObject> _voSourcePool;
    Ref<AudioSource> _longSFXSource;
    Ref<MusicMachine> _music;
    Ref<GameObject> _systemListener;

    SourcePool _effects;
    SourcePool _voices;
    std::map<WorkerId, Ref<WorkerSetData>> _workerSetDataList;
    std::map<AudioId, int> _sharedLoopUsers;
    std::map<AudioId, double> _soloWindowEnds;
    AudioVolumes _volumes;

    REFLECT(AudioManager, SceneRoot, _audioList, _patronVoiceList, _sfxSourcePool, _voSourcePool, _longSFXSource,
            _music, _systemListener);
};

}  // namespace Common
