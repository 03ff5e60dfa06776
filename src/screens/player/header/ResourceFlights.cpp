/*
 * Turns one earned resource into a burst of flying icons. Launch starts Burst, which spawns the
 * icons a few milliseconds apart and runs one Fly for each. Fly owns its icon and runs Travel as a
 * separate routine, so that it can cut the journey short when the header hides. Travel spreads the
 * icon out by Scatter or, for mana, Rise, and then sends it to the target. The burst count stays
 * raised until the last icon has landed, which is what IsFlying reports.
 */
#include "screens/player/header/ResourceFlights.h"

#include "engine/core/Random.h"
#include "framework/motion/Lerper.h"
#include "gamedata/Constants.h"
#include "gamedata/catalogue/GameDataController.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {
namespace {

constexpr float MinDisperseMagnitude = 0.5f;
constexpr float MaxDisperseMagnitude = 1;
constexpr float DisperseTime = 0.4f;
// This is 0.36 s, so an icon leaves while its 0.4 s spread or sink is still easing out.
constexpr float DepartureTime = DisperseTime * 0.9f;
constexpr float SpawnGap = 0.005f;
constexpr float SecondsPerUnit = 0.125f;
constexpr float MagicSoloWindow = 2;
constexpr float BounceScale = 1.25f;
constexpr float BounceTime = 0.075f;
constexpr int IconsPerBounce = 5;
constexpr float ManaSpread = 0.8f;
const Vec2 ManaDip{0, -0.75f};

struct BurstSize {
    int upTo;
    int icons;
};
// Must stay sorted by upTo for the binary search, and the last entry must catch any int. Limits
// are inclusive: 500 gives 15 icons, 501 gives 20 and 1501 gives 30.
constexpr BurstSize BurstSizes[] = {{500, 15}, {1000, 20}, {1500, 25}, {std::numeric_limits<int>::max(), 30}};

Routine Bounce(Ref<GameObject> target) {
    co_await Lerper::LerpingScale(target, Vec2(1), Vec2(BounceScale), BounceTime, Curve::SmootherStep);
    co_await Lerper::LerpingScale(target, Vec2(BounceScale), Vec2(1), BounceTime, Curve::SmootherStep);
}

}  // namespace

REGISTER_COMPONENT(ResourceFlights);

// Quest points get one icon each, so 0 points make an empty burst, while 0 of another type falls
// in the first row and still makes 15.
int ResourceFlights::IconCount(ResourceType type, int amount) {
    if (type == ResourceType::QuestPoints) return amount;
    return std::ranges::lower_bound(BurstSizes, amount, {}, &BurstSize::upTo)->icons;
}

float ResourceFlights::CountUpTime(ResourceType type, int amount) {
    return SpawnGap * static_cast<float>(IconCount(type, amount) + 1);
}

const ResourceFlights::Kind& ResourceFlights::KindOf(ResourceType type) const {
    return Expect(FindBy(_kinds, &Kind::type, type), "kind of resource");
}

Asset<Sprite> ResourceFlights::SpriteFor(ResourceType type) const {
    return GameDataController::Get().IconSpriteForIcon(KindOf(type).icon).sprite;
}

Promise ResourceFlights::Launch(const OnResourceEarned& request) {
    return StartRoutine(Burst(request)).Completion();
}

Routine ResourceFlights::Burst(OnResourceEarned request) {
    const Kind& kind = KindOf(request.type);
    // Filled in on the routine's own copy before the icons start, so that each Fly receives the
    // target and IsBoundForHiddenHeader can compare it.
    if (!request.destinationTransform) request.destinationTransform = kind.target;
    const Vec2 end = request.destinationTransform->Position();
    AudioManager::Get().PlaySFXSolo(AudioId::BurstMagical, MagicSoloWindow);
    AudioManager::Get().PlaySFXDelayed(kind.burst, Constants::BURST_UNIQUE_DELAY);

    ++_bursts;
    std::vector<Promise> flights;
    for (int index = 0; index < IconCount(request.type, request.amount); ++index) {
        flights.push_back(StartRoutine(Fly(request, index, end)).Completion());
        co_await Seconds(SpawnGap);
    }
    co_await Promise::All(flights);
    --_bursts;
    request.deferred.Resolve();  // A burst of no icons has no first one.
}

Routine ResourceFlights::Fly(OnResourceEarned request, int index, Vec2 end) {
    const auto icon = Instantiate<ResourceAnimationObject>(_resourcePrefab);
    icon->SetSprite(SpriteFor(request.type));
    icon->Owner()->SetPosition(request.sourcePosition);

    const RoutineHandle travel = StartRoutine(Travel(request, icon, end));
    // Ends when the icon arrives or the header it is bound for hides. Only a real arrival bounces
    // the target and plays the sound, and then only for indices 0, 5, 10 and so on: three times in
    // a burst of 15.
    co_await Until([&] { return !travel || IsBoundForHiddenHeader(request); });
    if (travel) {
        travel.Stop();
    } else if (index % IconsPerBounce == 0) {
        StartRoutine(Bounce(request.destinationTransform));
        KindOf(request.type).arrival->PlayOnce();
    }
    Destroy(icon->Owner());
    request.deferred.Resolve();
}

Routine ResourceFlights::Travel(OnResourceEarned request, Ref<ResourceAnimationObject> icon, Vec2 end) {
    const Ref<GameObject> object = icon->Owner();
    const float magnitude = Random::Range(MinDisperseMagnitude, MaxDisperseMagnitude);
    const float angle = glm::radians(Random::Range(0.0f, 360.0f));
    const Vec2 spread = Vec2(std::cos(angle), std::sin(angle)) * magnitude;
    co_await (request.type == ResourceType::Mana ? Rise(icon, spread * ManaSpread) : Scatter(object, spread));

    const Ref<GameObject> target = request.destinationTransform;
    // Measured from the source rather than the scattered position, so the icons of a burst share
    // one flight time; 4 units take 0.5 s. The earlier end position stands in if the target has
    // gone during the spread.
    const float flightTime = glm::distance(request.sourcePosition, end) * SecondsPerUnit;
    co_await Lerper::LerpingPosition(object, object->Position(), target ? target->Position() : end, flightTime,
                                     Curve::EaseInExp);
}

bool ResourceFlights::IsBoundForHiddenHeader(const OnResourceEarned& request) const {
    return _header && !_header->IsShown() && request.destinationTransform == KindOf(request.type).target;
}

Routine ResourceFlights::Scatter(Ref<GameObject> icon, Vec2 spread) {
    const Vec2 start = icon->Position();
    StartRoutine(Lerper::LerpingScale(icon, Vec2(0), Vec2(1), DisperseTime * 0.25f, Curve::EaseOutExp));
    const auto move =
        StartRoutine(Lerper::LerpingPosition(icon, start, start + spread, DisperseTime, Curve::EaseOutSine));
    co_await Seconds(DepartureTime);
    // Stopped because the flight that follows sets the position as well.
    move.Stop();
}

// Mana comes up from 0.75 below its top in 0.3 s, then sinks for 0.36 s before it leaves. It
// departs about 0.66 s after it starts, against 0.36 s for Scatter.
Routine ResourceFlights::Rise(Ref<ResourceAnimationObject> icon, Vec2 spread) {
    const Ref<GameObject> object = icon->Owner();
    const Vec2 top = object->Position() + spread;
    icon->Fade(DisperseTime * 0.5f, Curve::EaseInExp, 1);
    co_await Lerper::LerpingPosition(object, top + ManaDip, top, DisperseTime * 0.75f, Curve::EaseOutExp);
    const auto sink =
        StartRoutine(Lerper::LerpingPosition(object, top, top + ManaDip, DisperseTime, Curve::SmootherStep));
    co_await Seconds(DepartureTime);
    sink.Stop();
}

}  // namespace Fizzwick2
