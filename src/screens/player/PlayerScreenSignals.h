#pragma once

#include "gamedata/chests/ChestTypes.h"
#include "gamedata/player/AvatarIndex.h"

namespace Fizzwick2 {

/// Open the rate-the-game step.
struct ShowRateGameSignal {};

/// Open the feedback step.
struct ShowFeedbackSignal {};

/// Close the review screen.
struct CloseReviewGameSignal {};

/// An avatar was picked.
struct DidSelectAvatar {
    AvatarIndex key{};
};

/// A weekly chest was claimed.
struct ClaimWeeklyChest {
    int index = 0;
    ChestType type{};
};

/// The chest opening sequence ended.
struct ChestSequenceFinished {};

}  // namespace Fizzwick2
