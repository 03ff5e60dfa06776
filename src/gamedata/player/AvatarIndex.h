/*
 * Defines the numeric ids of the portraits, the ways a portrait can be unlocked, and a record of
 * the ones a level awards. The ids carry explicit numbers with gaps between the ranges, so a new
 * one can go at the end of its range without moving the others. PlayerReward exposes its list for
 * reading only; the private field is named to the reflection macro.
 */
#pragma once

#include <vector>

#include "engine/core/Reflect.h"

namespace Fizzwick2 {

/// A profile portrait. The markers start a range and are not avatars themselves.
enum class AvatarIndex {
    None = 0,
    XPHoodedLyra = 1,
    XPLyra = 2,
    XPNoam = 3,
    XPKara = 4,
    SPECIAL_MARKER = 200,
    PATRON_MARKER = 500,
    PatronBart = 501,
    PatronNobu = 502,
    PatronOthello = 503,
    PatronTessa = 504,
    PatronLynn = 505,
    PatronLucille = 506,
    PatronHobb = 507,
    PatronAeon = 508,
    PatronGlarg = 509,
    PatronPoe = 510,
    PatronPolly = 511,
    WORKER_MARKER = 800,
    WorkerLizzie = 801,
    WorkerMura = 802,
    WorkerHoot = 803,
    WorkerTeresa = 804,
    WorkerNinya = 805,
    WorkerJric = 806
};
// The names are listed apart from the enum, so a new avatar has to be added in both places.
REFLECT_ENUM(AvatarIndex, None, XPHoodedLyra, XPLyra, XPNoam, XPKara, SPECIAL_MARKER, PATRON_MARKER, PatronBart,
             PatronNobu, PatronOthello, PatronTessa, PatronLynn, PatronLucille, PatronHobb, PatronAeon, PatronGlarg,
             PatronPoe, PatronPolly, WORKER_MARKER, WorkerLizzie, WorkerMura, WorkerHoot, WorkerTeresa, WorkerNinya,
             WorkerJric);

enum class AvatarUnlockMode { LevelProgress, ChestReward, Reward, PatronUnlock, WorkerUnlock };
REFLECT_ENUM(AvatarUnlockMode, LevelProgress, ChestReward, Reward, PatronUnlock, WorkerUnlock);

/// The avatars that a level awards.
class PlayerReward {
public:
    const std::vector<AvatarIndex>& AvatarKeys() const { return _avatarKeys; }
    bool HasAvatarKeys() const { return !_avatarKeys.empty(); }

private:
    std::vector<AvatarIndex> _avatarKeys;

    REFLECT_RECORD(PlayerReward, _avatarKeys);
};

}  // namespace Fizzwick2
