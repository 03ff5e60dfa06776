/*
 * Plays a goal icon's whole life: it pops up, flies to its destination, reports its arrival and
 * goes back to the pool. Animate hands the callback to the routine, which runs it once after about
 * 0.8 seconds.
 */
#include "screens/level/hud/GoalIndicatorVFX.h"

#include "framework/motion/Lerper.h"
#include "framework/pools/ObjectRecycler.h"

namespace Fizzwick2 {
namespace {

constexpr float PopSeconds = 0.15f;
constexpr float FlySeconds = 0.5f;
constexpr Vec2 PopScale{1.75f, 1.75f};

}  // namespace

REGISTER_COMPONENT(GoalIndicatorVFX);

void GoalIndicatorVFX::Animate(Asset<Sprite> sprite, Vec2 destination, std::function<void()> onArrival) {
    _spriteRenderer->SetSprite(std::move(sprite));
    StartRoutine(Animating(destination, std::move(onArrival)));
}

Routine GoalIndicatorVFX::Animating(Vec2 destination, std::function<void()> onArrival) {
    using namespace Lerper;
    // Not awaited, so the fade runs during the first half of the pop.
    StartRoutine(LerpingColor(_spriteRenderer, whiteClear, Color::White(), PopSeconds / 2, Curve::EaseInExp));
    co_await LerpingScale(Owner(), Vec2(0), PopScale, PopSeconds, Curve::EaseOutExp);
    co_await LerpingScale(Owner(), PopScale, Vec2(1), PopSeconds, Curve::EaseInExp);
    co_await LerpingPosition(Owner(), Owner()->Position(), destination, FlySeconds, Curve::EaseInExp);
    onArrival();
    // Comes last, because a despawned icon may be handed out again.
    ObjectRecycler::Despawn(this);
}

}  // namespace Fizzwick2
