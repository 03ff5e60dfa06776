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
    return volume > 0 ? 20 * std::log10(volume) : AudioMixer::SilentDecibels;
}

float AudioVolumes::GetDBValue(uint16_t volume) {
    return GetDBValue(static_cast<float>(std::min(volume, FullVolume)) / FullVolume);
}

void AudioVolumes::Channel::Apply() const {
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

// TODO: connect to the player data.
void AudioVolumes::LoadFromPlayerData() {}
void AudioVolumes::SaveToPlayerData() const {}

}  // namespace Common
