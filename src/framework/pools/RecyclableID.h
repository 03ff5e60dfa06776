/*
 * Numbers the pool keys, with explicit values at the start of some groups.
 */
#pragma once

#include "engine/core/Reflect.h"

namespace Quillbyte {

/// The kinds of object that are pooled.
enum class RecyclableID {
    ThumbAny,
    VFXCoinCollected,
    VFXCoinAmount,
    VFXFlyingGoldCoin,
    VFXFlyingSilverCoin,
    VFXGoalIndicator,
    VFXGoalIndicatorSpawn,
    SingleBottle = 10,
    DoubleBottle,
    TransferCup,
    Garnish,
    Appetizer,
    // This is 15, counted up from SingleBottle; a name inserted between them would make it 16.
    Fish,
    Payment,
    OrderBubble,
    ThumbSingleBottle,
    ThumbDoubleBottle,
    ThumbFish,
    ThumbScroll = 50,
    ThumbFireStone,
    ThumbIceStone,
    ThumbEarthStone
};
// Repeats the names above, so a new kind goes in both places.
REFLECT_ENUM(RecyclableID, ThumbAny, VFXCoinCollected, VFXCoinAmount, VFXFlyingGoldCoin, VFXFlyingSilverCoin,
             VFXGoalIndicator, VFXGoalIndicatorSpawn, SingleBottle, DoubleBottle, TransferCup, Garnish, Appetizer, Fish,
             Payment, OrderBubble, ThumbSingleBottle, ThumbDoubleBottle, ThumbFish, ThumbScroll, ThumbFireStone,
             ThumbIceStone, ThumbEarthStone);

}  // namespace Quillbyte
