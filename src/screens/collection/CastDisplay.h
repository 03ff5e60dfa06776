#pragma once

#include "engine/animation/SkeletonGraphic.h"
#include "engine/ui/Graphic.h"
#include "framework/Prelude.h"
#include "framework/assets/AssetKey.h"
#include "gamedata/patrons/PatronList.h"
#include "gamedata/venues/VenueTypes.h"
#include "gamedata/workers/WorkerList.h"

namespace Fizzwick2 {

class TooltipBubble;

// How the collection's screens show a patron or a worker.

/// Gives the graphic another figure, looping that animation.
void ShowFigure(Skeleton& graphic, const SpineAssetKey& figure, std::string_view animation);
/// A patron's jump for joy, which settles into the happy loop.
void CheerUp(Skeleton& patron);

/// "Female • Elf • Ranger".
std::string TagsOf(const PatronData& patron);
std::string TagsOf(const WorkerData& worker);

/// Tells which level, or which challenge, brings someone.
std::string UnlockHint(VenueEnum venue, int number, bool isChallenge = false);
/// Makes that text the bubble's only row, and hides the bubble.
void SetOnlyRow(TooltipBubble& bubble, std::string text, float labelWidth = 0);

/// A summary has one row of up to five cards, or else two even ones.
constexpr int SummaryColumns(int cards) {
    return cards > 5 ? (cards + 1) / 2 : cards;
}

/// Shows a picture of someone still locked in greys alone; otherwise in its colours, tinted `color`.
void ShowLocked(Graphic& picture, bool locked, Color color = Color::White());

}  // namespace Fizzwick2
