/*
 * Animates an arrow's strike and the wobble that goes with it. Fly awaits three moves in turn,
 * charge, pull back and strike, while the scaling and Turn run beside them. These are free
 * functions with no component of their own, so GlobalMonoBehaviour runs the side routines.
 */
#include "ui/effects/RewardArrow.h"

#include "engine/core/Random.h"
#include "framework/Singleton.h"
#include "framework/motion/Lerper.h"

namespace Fizzwick2 {
namespace {

constexpr float TotalFlyTime = 0.75f;
constexpr float ChargeFraction = 0.69f;
constexpr float ChargeTime = TotalFlyTime * ChargeFraction;
// The charge takes about 0.52 of the 0.75 seconds, which leaves about 0.23 for the pull and the
// strike together.
constexpr float FlyTime = TotalFlyTime - ChargeTime;
constexpr float TurnTime = 0.75f * ChargeTime;
constexpr float PullFraction = 0.5f;
constexpr float PullDistance = 0.25f;
constexpr float BounceTime = 0.1f;
const Vec2 PositionOffset{-2.25f, -1};
const Vec2 SquashScale{0.8f, 1.25f};
const Vec2 StretchScale{1.25f, 0.8f};

Routine Turn(Ref<GameObject> arrow) {
    // Spins past a full turn, to between 405 and 495 degrees, then settles back to 360, which
    // looks the same as 0. Both parts add up to TotalFlyTime, so the arrow is straight when it
    // hits.
    const float overturned = 360 + Random::Range(45.0f, 135.0f);
    co_await Lerper::LerpingRotation(arrow, 0, overturned, TurnTime, Curve::EaseOutExp);
    co_await Lerper::LerpingRotation(arrow, overturned, 360, TotalFlyTime - TurnTime, Curve::SmootherStep);
}

}  // namespace

Routine RewardArrow::Fly(Ref<GameObject> arrow, Vec2 end) {
    const Vec2 charge = end + PositionOffset + Vec2{Random::Range(-1.0f, 0.0f), Random::Range(-0.75f, 0.0f)};
    // The charge point is at least 2.25 left of the end, so the direction has a length to
    // normalize. The pull moves 0.25 farther from the end.
    const Vec2 pulled = charge + glm::normalize(charge - end) * PullDistance;
    GlobalMonoBehaviour::Run(Lerper::LerpingScale(arrow, Vec2(0.5f), Vec2(1), ChargeTime, Curve::EaseOutExp));
    GlobalMonoBehaviour::Run(Turn(arrow));
    co_await Lerper::LerpingBezierCurve(arrow, arrow->Position(), charge, ChargeTime, Curve::EaseOutExp);
    co_await Lerper::LerpingPosition(arrow, charge, pulled, FlyTime * PullFraction, Curve::EaseOutExp);
    co_await Lerper::LerpingPosition(arrow, pulled, end, FlyTime * (1 - PullFraction), Curve::EaseInExp);
}

Routine RewardArrow::Bounce(Ref<GameObject> object) {
    co_await Lerper::LerpingScale(object, StretchScale, SquashScale, BounceTime, Curve::SmootherStep);
    co_await Lerper::LerpingScale(object, SquashScale, Vec2(1), BounceTime, Curve::SmootherStep);
}

}  // namespace Fizzwick2
