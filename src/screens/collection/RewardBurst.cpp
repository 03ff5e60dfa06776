/*
 * Makes icons at zero size on one spot, then runs a routine per icon that throws it out in a
 * random direction and carries it to the target. The icons are the owner's children and the class
 * keeps no other list of them, so Spawn has to come before Launch, and any other child would be
 * launched and cleared too.
 */
#include "screens/collection/RewardBurst.h"

#include "engine/core/Random.h"
#include "framework/motion/Lerper.h"

namespace Fizzwick2 {
namespace {

// Shares of the burst's time.
constexpr float GrowShare = 0.25f;
constexpr float DepartureShare = 0.9f;

}  // namespace

REGISTER_COMPONENT(RewardBurst);

std::vector<Ref<GameObject>> RewardBurst::Spawn(int count, Vec2 from) {
    Clear();
    for (int i = 0; i < count; ++i) {
        const Ref<GameObject> icon = Instantiate(_iconTemplate, Owner());
        icon->SetPosition(from);
        icon->SetLocalScale(0);
    }
    return Owner()->Children();
}

Promise RewardBurst::Launch(Vec2 to) {
    const Deferred first;
    for (int i = 0; i < Owner()->ChildCount(); ++i) {
        StartRoutine(Fly(Owner()->Child(i), _spawnGap * static_cast<float>(i), to, i == 0 ? first : Deferred()));
    }
    return first;
}

void RewardBurst::Clear() {
    StopAllRoutines();
    for (const Ref<GameObject>& icon : Owner()->Children()) DestroyImmediate(icon);
}

Routine RewardBurst::Fly(Ref<GameObject> icon, float launchTime, Vec2 to, Deferred arrived) {
    const float delay = Random::Range(0.0f, _maxDelay);
    const float distance = Random::Range(_disperseMagnitude.min, _disperseMagnitude.max);
    const float angle = glm::radians(Random::Range(_direction.min, _direction.max));
    co_await Seconds(launchTime + delay);

    // A late start shortens the burst: with the default 0.4 seconds, a delay of 0.1 leaves 0.3. So
    // _maxDelay has to stay below _disperseTime.
    const float burstTime = _disperseTime - delay;
    const Vec2 start = icon->Position();
    const Vec2 apex = start + Vec2(std::cos(angle), std::sin(angle)) * distance;
    StartRoutine(Lerper::LerpingScale(icon, {0, 0}, {1, 1}, burstTime * GrowShare, Curve::EaseOutExp));
    const RoutineHandle burst = StartRoutine(Lerper::LerpingPosition(icon, start, apex, burstTime, Curve::EaseOutSine));
    co_await Seconds(_disperseTime * DepartureShare);

    // The wait is 0.36 of the default 0.4 seconds, so an undelayed burst is still moving and would
    // fight the flight over the position.
    burst.Stop();
    co_await Lerper::LerpingPosition(icon, icon->Position(), to, _flightTime, Curve::EaseInExp);
    icon->SetActive(false);
    arrived.Resolve();
}

}  // namespace Fizzwick2
