#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/Prelude.h"
#include "persistence/PlayerDataSignals.h"

namespace Engine {
class AudioSource;
}

namespace Common {

using Fizzwick2::VolumeType;

/// The mixer's buses that the player's three settings control.
namespace AudioBus {
inline constexpr std::string_view Music = "bgmVolume";
inline constexpr std::string_view Effects = "sfxVolume";
inline constexpr std::string_view Voices = "voiceVolume";
}  // namespace AudioBus

/// Plays a source through one of those buses, so that no scene can forget to obey the settings.
void PlayOn(std::string_view bus, AudioSource& source, float delay = 0);

/// A copy of the player's volumes and switches, kept applied to the mixer.
class AudioVolumes {
public:
    static constexpr uint16_t FullVolume = 100;

    /// Decibels for a volume from 0 to 1.
    static float GetDBValue(float volume);
    /// Decibels for a volume from 0 to 100; more counts as 100.
    static float GetDBValue(uint16_t volume);

    void SetVolume(VolumeType type, uint16_t volume);
    void Toggle(VolumeType type, bool enabled);

    /// Until a save is loaded, everything is on and at full volume.
    void LoadFromPlayerData();
    void SaveToPlayerData() const;

    /// These write one setting of the player's, whose signal then brings the change here.
    static void StoreVolume(VolumeType type, uint16_t volume);
    static void StoreEnabled(VolumeType type, bool enabled);

private:
    struct Channel {
        VolumeType type;
        std::string_view bus;
        uint16_t volume = FullVolume;
        bool enabled = true;

        void Apply() const;
    };

    Channel& ChannelOf(VolumeType type) { return _channels.at(static_cast<size_t>(type)); }

    std::array<Channel, 3> _channels{{{VolumeType::Music, AudioBus::Music},
                                      {VolumeType::SFX, AudioBus::Effects},
                                      {VolumeType::Voices, AudioBus::Voices}}};
};

}  // namespace Common
