/*
 * Turns volume settings into mixer levels and moves them to and from the player's data. Each
 * channel holds a volume and an enabled flag, and SetVolume and Toggle apply a change to its mixer
 * bus at once. StoreVolume and StoreEnabled write only to the player's data and leave the channels
 * as they are.
 */
#include "ui/audio/AudioVolumes.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "persistence/PlayerDataController.h"

namespace Common {

using Fizzwick2::PlayerDataController;

void PlayOn(std::string_view bus, AudioSource& source, float delay) {
    source.SetBus(std::string(bus));
    source.PlayDelayed(delay);
}

float AudioVolumes::GetDBValue(float volume) {
    // The logarithm of 0 is minus infinity, so zero and below get the silent level instead. A
    // volume of 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
    return volume > 0 ? 20 * std::log10(volume) : AudioMixer::SilentDecibels;
}

float AudioVolumes::GetDBValue(uint16_t volume) {
    // The cap keeps the result at 0 dB or below. The cast must come before the division, since
    // whole numbers would give 0 for everything under full volume.
    return GetDBValue(static_cast<float>(std::min(volume, FullVolume)) / FullVolume);
}

void AudioVolumes::Channel::Apply() const {
    // A disabled channel is silenced but keeps its volume, so enabling it brings back the old
    // level.
    Runtime::Get<AudioMixer>().SetFloat(std::string(bus), enabled ? GetDBValue(volume) : AudioMixer::SilentDecibels);
}

void AudioVolumes::SetVolume(VolumeType type, uint16_t volume) {
    ChannelOf(type).volume = volume;
    ChannelOf(type).Apply();
}

void AudioVolumes::Toggle(VolumeType type, bool enabled) {
    ChannelOf(type).enabled = enabled;
    ChannelOf(type).Apply();
}

void AudioVolumes::LoadFromPlayerData() {
    const auto player = PlayerDataController::Get();
    // Without a loaded save the channels keep their present values.
    if (!player.HasLoadedSave()) return;
    SetVolume(VolumeType::Music, player.BGMVolume());
    SetVolume(VolumeType::SFX, player.SFXVolume());
    SetVolume(VolumeType::Voices, player.VoiceVolume());
    Toggle(VolumeType::Music, player.BGMEnabled());
    Toggle(VolumeType::SFX, player.SFXEnabled());
    Toggle(VolumeType::Voices, player.VoiceEnabled());
}

void AudioVolumes::SaveToPlayerData() const {
    for (const Channel& channel : _channels) {
        StoreVolume(channel.type, channel.volume);
        StoreEnabled(channel.type, channel.enabled);
    }
    // One save after the loop covers all the channels.
    PlayerDataController::Get().Save(Fizzwick2::SaveDataType::AlwaysLocal);
}

void AudioVolumes::StoreVolume(VolumeType type, uint16_t volume) {
    switch (type) {
        case VolumeType::Music: return PlayerDataController::Get().SetBGMVolume(volume);
        case VolumeType::SFX: return PlayerDataController::Get().SetSFXVolume(volume);
        case VolumeType::Voices: return PlayerDataController::Get().SetVoiceVolume(volume);
    }
}

void AudioVolumes::StoreEnabled(VolumeType type, bool enabled) {
    switch (type) {
        case VolumeType::Music: return PlayerDataController::Get().SetBGMEnabled(enabled);
        case VolumeType::SFX: return PlayerDataController::Get().SetSFXEnabled(enabled);
        case VolumeType::Voices: return PlayerDataController::Get().SetVoiceEnabled(enabled);
    }
}

}  // namespace Common
