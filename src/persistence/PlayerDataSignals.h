#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "gamedata/player/AvatarIndex.h"

namespace Fizzwick2 {

/// Coins, gems, mana or coin doublers changed.
struct UpdateResourceEvent {};
struct UpdateXPLevelEvent {};
struct PlayerEarnedLevel {
    int previousLevel = 0;
    int newLevel = 0;
};
struct OnPlayerSnapshotTaken {};

/// Mana was spent.
struct OnManaUse {};
/// The timer granted one mana.
struct ManaTickSignal {};
/// Whether the mana displays show a countdown, and to when.
struct StartManaTimerSignal {
    bool showTimer = false;
    Engine::DateTime nextManaTime;
};

struct UpdatePlayerName {
    std::string playerName;
};
struct UpdatePlayerAvatar {
    AvatarIndex key{};
};

enum class VolumeType { Music, SFX, Voices };
REFLECT_ENUM(VolumeType, Music, SFX, Voices)

struct DidChangeAudioVolume {
    VolumeType type{};
    uint16_t volume = 0;
};
struct DidEnableAudio {
    VolumeType type{};
    bool isEnabled = false;
};

/// While saving is switched off, requests to save are dropped.
struct ToggleDataSavingSignal {
    bool Enabled = false;
};

}  // namespace Fizzwick2
