#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// The arrow that raises a number by striking it. Its template, for use under a canvas, is fx/reward_arrow.
namespace RewardArrow {

/// Loops away from where it is, takes aim, pulls back and strikes `end`. The arrow is left there.
Routine Fly(Ref<GameObject> arrow, Vec2 end);
/// The wobble of whatever the arrow leaves or hits.
Routine Bounce(Ref<GameObject> object);

}  // namespace RewardArrow

}  // namespace Fizzwick2
