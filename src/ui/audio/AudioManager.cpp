#include "ui/audio/AudioManager.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "framework/QuillManager.h"
#include "framework/SystemSignals.h"
#include "ui/audio/AudioList.h"
#include "ui/audio/MusicMachine.h"
#include "ui/audio/PatronVoiceList.h"
#include "ui/audio/VoiceSets.h"

namespace Common {

REGISTER_COMPONENT(AudioManager);

AudioManager& AudioManager::Get() {
    const Ref<AudioManager> registered = Quillbyte::QuillManager::Audio();
    return registered ? *registered : Runtime::Get<AudioManager>();
}

Routine AudioManager::InitializeRoutine() {
    if (!_audioList) Log::Error("Audio List not Initialized");
    _effects.sources = _sfxSourcePool->GetComponentsInChildren<AudioSource>();
    _voices.sources = _voSourcePool->GetComponentsInChildren<AudioSource>();
    // emplace keeps the first set found for an id; a later one with the same id is ignored.
    for (const auto& set : GetComponentsInChildren<WorkerSetData>()) _workerSetDataList.emplace(set->Id(), set);
    co_await NextFrame();
    LoadAudioSettings();
    co_await NextFrame();
    _music->Begin();
    co_await NextFrame();
    // Registration comes last, so that Get hands out this manager only when its pools, volumes and
    // music have been set up.
    Quillbyte::QuillManager::RegisterAudioManager(this);
    co_await NextFrame();
}

void AudioManager::LoadAudioSettings() {
    using namespace Fizzwick2;
    // Covers a save that was loaded before this point. If there is none yet, this call changes
    // nothing, and the signal below repeats it when the save arrives.
    LoadAudioVolumeFromData();
    Receive<SystemLocalSaveLoaded>(&AudioManager::LoadAudioVolumeFromData);
    Receive<DidChangeAudioVolume>(
        [this](const DidChangeAudioVolume& change) { _volumes.SetVolume(change.type, change.volume); });
    Receive<DidEnableAudio>([this](const DidEnableAudio& change) { _volumes.Toggle(change.type, change.isEnabled); });
}

Asset<AudioClip> AudioManager::FindClip(AudioType type, AudioId id, std::string_view library) const {
    Asset<AudioClip> clip = _audioList ? _audioList->Find(type, id) : nullptr;
    const bool isStandIn = !Owner();
    if (!clip && !isStandIn) Log::Warning("Missing AudioId: {} from the {} Library.", EnumName(id), library);
    return clip;
}

void AudioManager::SourcePool::Play(std::string_view bus, Asset<AudioClip> clip, float delay, float pitch) {
    // A missing clip returns before the counter moves, so it costs no source its turn. The check
    // for an empty pool also keeps the modulo below from dividing by zero.
    if (!clip || sources.empty()) return;
    // With three sources, successive calls use 0, 1, 2 and then 0 again, whether or not that one
    // is still sounding.
    AudioSource& source = *sources[next++ % sources.size()];
    source.SetClip(std::move(clip));
    source.SetPitch(pitch);
    PlayOn(bus, source, delay);
}

void AudioManager::PlaySFXDelayed(AudioId id, float delay, float pitch) {
    _effects.Play(AudioBus::Effects, FindClip(AudioType::SFX, id, "SFX"), delay, pitch);
}

void AudioManager::PlaySFXSolo(AudioId id, float window, float pitch) {
    // An id that is new to the map starts at 0. With a window of 0.5, a call at 10.0 plays and
    // sets the end to 10.5; one at 10.3 is dropped without extending it, and one at 10.5 plays
    // again.
    double& windowEnd = _soloWindowEnds[id];
    if (Time::Now() < windowEnd) return;
    windowEnd = Time::Now() + window;
    PlaySFX(id, pitch);
}

void AudioManager::PlayVoiceDelayed(AudioId id, float delay, float pitch) {
    _voices.Play(AudioBus::Voices, FindClip(AudioType::VOICE, id, "VO"), delay, pitch);
}

void AudioManager::PlayPatronVoice(PatronVoiceId voice, PatronEmotion emotion) {
    Asset<AudioClip> clip = _patronVoiceList ? _patronVoiceList->Find(voice, emotion) : nullptr;
    if (!clip) return Log::Warning("Patron voice {} has no clip for {}", EnumName(voice), EnumName(emotion));
    _voices.Play(AudioBus::Voices, std::move(clip), 0, 1);
}

void AudioManager::PlayRandomPatronVoice() {
    const auto voices = EnumValues<PatronVoiceId>();
    const auto emotions = EnumValues<PatronEmotion>();
    const PatronVoiceId voice = Random::Pick(voices);
    // Voice and emotion are drawn independently. A pair without a clip logs a warning and stays
    // silent.
    PlayPatronVoice(voice, Random::Pick(emotions));
}

void AudioManager::PlayWorkerVoice(WorkerId worker, WorkerEmotion emotion) {
    const auto set = _workerSetDataList.find(worker);
    if (set == _workerSetDataList.end())
        return Log::Warning("Worker Sound for {} could not be found", EnumName(worker));
    set->second->Play(emotion);
}

void AudioManager::PlayLongSFXDelayed(AudioId id, float delay, bool looped) {
    Asset<AudioClip> clip = FindClip(AudioType::LONG_SFX, id, "LongSFX");
    // Returning here leaves the long effect that is already on the source untouched.
    if (!clip) return;
    _longSFXSource->SetClip(std::move(clip));
    _longSFXSource->SetLoop(looped);
    PlayOn(AudioBus::Effects, *_longSFXSource, delay);
}

void AudioManager::StopLongSFX() {
    if (_longSFXSource) _longSFXSource->Stop();
}

void AudioManager::PlaySharedLoop(AudioId id) {
    // Only the step from 0 to 1 users starts the sound; later users just raise the count and do
    // not restart it.
    if (_sharedLoopUsers[id]++ == 0) PlayLongSFX(id, true);
}

void AudioManager::StopSharedLoop(AudioId id, bool ignoreOthers) {
    int& users = _sharedLoopUsers[id];
    // With three users, one stop leaves 2 and the loop goes on, while ignoreOthers goes straight
    // to 0. The floor of 0 matters to PlaySharedLoop: from -1, its next call would not see 0 and
    // would start nothing.
    users = ignoreOthers ? 0 : std::max(users - 1, 0);
    if (users == 0) StopLongSFX();
}

void AudioManager::RequestMusic(std::string_view event) {
    if (_music) _music->Send(event);
}

void AudioManager::InitializeBGM(bool skipToIngame) {
    RequestMusic(skipToIngame ? MusicEvent::InitInGame : MusicEvent::InitWorld);
}
void AudioManager::LoadWorldBGM() {
    RequestMusic(MusicEvent::LoadWorld);
}
void AudioManager::PlayWorldBGM() {
    RequestMusic(MusicEvent::PlayWorld);
}
void AudioManager::PlayInGameBGM() {
    RequestMusic(MusicEvent::PlayIngame);
}
void AudioManager::StopIngameBGM() {
    RequestMusic(MusicEvent::StopIngame);
}
void AudioManager::PauseBGM(bool paused) {
    RequestMusic(paused ? MusicEvent::Pause : MusicEvent::Resume);
}
void AudioManager::PlaySummonBGM() {
    RequestMusic(MusicEvent::PlaySummon);
}
void AudioManager::StopSummonBGM() {
    RequestMusic(MusicEvent::EndSummon);
}
void AudioManager::PlayPartyBGM() {
    RequestMusic(MusicEvent::PlayParty);
}
void AudioManager::StopPartyBGM() {
    RequestMusic(MusicEvent::EndParty);
}
void AudioManager::PlayChestBGM() {
    RequestMusic(MusicEvent::PlayChest);
}
void AudioManager::StopChestBGM() {
    RequestMusic(MusicEvent::EndChest);
}

void AudioManager::LoadInGameBGM(int venueNumber) {
    if (_music) _music->LoadInGame(venueNumber);
}

void AudioManager::PlayResultsBGM(bool didSucceed) {
    const AudioId stinger = didSucceed ? AudioId::SuccessStinger : AudioId::FailStinger;
    // The results are requested even if the stinger has no clip, in which case a null clip is
    // passed along.
    if (_music) _music->RequestResults(didSucceed, FindClip(AudioType::STINGER, stinger, "Stinger"));
}

void AudioManager::PlayStingerBGM(AudioId id) {
    if (auto stinger = FindClip(AudioType::STINGER, id, "Stinger")) _music->RequestStinger(std::move(stinger));
}

void AudioManager::SetListenerPosition(Ref<GameObject> parent) {
    if (!_systemListener) return;
    _systemListener->SetParent(parent);
    // The zero offset puts the listener exactly on its new parent, wherever it was before.
    _systemListener->SetLocalPosition({0, 0});
}

}  // namespace Common
