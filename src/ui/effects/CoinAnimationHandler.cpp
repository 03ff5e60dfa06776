/*
 * Throws a burst of coins out of a collected pile and sends them one after another to a target
 * object. FlyCoins shows the amount and starts Dispersing, which spawns the coins and starts one
 * Flying routine for each. SetRootToUse has to choose the target before any coin flies, and bursts
 * may overlap, so they are counted.
 */
#include "ui/effects/CoinAnimationHandler.h"

#include "engine/core/Random.h"
#include "framework/motion/Lerper.h"
#include "framework/pools/ObjectRecycler.h"
#include "ui/effects/CoinAmountVFX.h"

namespace Fizzwick2 {
namespace {

constexpr float FanDegrees = 90;
constexpr float MinDisperseMagnitude = 0.6f;
constexpr float MaxDisperseMagnitude = 0.8f;
constexpr Vec2 MaxStartOffset{0.2f, 0.1f};
constexpr float TimeToDisperse = 0.3f;
constexpr float TimeToGrow = 0.75f * TimeToDisperse;
constexpr float TimeToFly = 0.3f;
constexpr float CoinGap = 0.042f;

Vec2 RandomOffset() {
    const float x = Random::Range(-MaxStartOffset.x, MaxStartOffset.x);
    return {x, Random::Range(-MaxStartOffset.y, MaxStartOffset.y)};
}

Vec2 RandomToss() {
    // The fan is centred on straight up: 90 degrees plus or minus 45, so 45 to 135.
    const float angle = glm::radians(90 + Random::Range(-FanDegrees / 2, FanDegrees / 2));
    return Vec2(std::cos(angle), std::sin(angle)) * Random::Range(MinDisperseMagnitude, MaxDisperseMagnitude);
}

}  // namespace

REGISTER_COMPONENT(CoinAnimationHandler);

void CoinAnimationHandler::FlyCoins(const OnPaymentTapped& payment) {
    CoinAmountVFX::Show(payment.position, payment.paymentValue, payment.tipValue, false);
    StartRoutine(Dispersing(payment));
}

// Takes the payment by value, because the routine outlives the call that passed it by reference.
Routine CoinAnimationHandler::Dispersing(OnPaymentTapped payment) {
    ++_animationCount;
    const Ref<PooledObject> flash = ObjectRecycler::Spawn(RecyclableID::VFXCoinCollected);
    flash->Owner()->SetPosition(payment.position);

    RoutineHandle lastFlight;
    for (int i = 0; i < payment.paymentIndex + payment.tipIndex; ++i) {
        if (i > 0) co_await Seconds(CoinGap);
        // A pile without a tip has a tip index of 1, so the first coin past the payment's is gold too.
        const auto kind =
            i <= payment.paymentIndex ? RecyclableID::VFXFlyingGoldCoin : RecyclableID::VFXFlyingSilverCoin;
        // Indices of 2 and 3 make five coins: 0 to 2 are gold, 3 and 4 silver.
        const Ref<PooledObject> coin = ObjectRecycler::Spawn(kind);
        if (!coin) break;  // The level is being left, and its pools are gone.
        lastFlight = StartRoutine(Flying(coin, payment.position));
    }
    // Every flight takes the same 0.6 seconds, so the last one started is the last to land.
    co_await lastFlight;
    if (flash) ObjectRecycler::Despawn(flash);
    --_animationCount;
}

Routine CoinAnimationHandler::Flying(Ref<PooledObject> coin, Vec2 pile) {
    const Ref<GameObject> object = coin->Owner();
    const Vec2 start = pile + RandomOffset();
    const Vec2 top = start + RandomToss();
    // Two to three full turns, negative when the coin is tossed to the right, so that it rolls the
    // way it moves.
    const float turn = (Random::Range(0.0f, 360.0f) + 720) * (start.x < top.x ? -1 : 1);

    // Growing and turning run on the coin beside the two awaited moves. The turn spans both moves,
    // while the growth is over before the toss is.
    coin->StartRoutine(Lerper::LerpingScale(object, Vec2(0), Vec2(1), TimeToGrow, Curve::EaseOutExp));
    coin->StartRoutine(Lerper::LerpingRotation(object, 0, turn, TimeToDisperse + TimeToFly, Curve::EaseOutExp));
    co_await Lerper::LerpingPosition(object, start, top, TimeToDisperse, Curve::EaseOutSine);
    co_await Lerper::LerpingPosition(object, top, _rootToUse, TimeToFly, Curve::EaseInExp);
    if (coin) ObjectRecycler::Despawn(coin);
}

}  // namespace Fizzwick2
