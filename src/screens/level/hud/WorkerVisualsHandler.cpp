/*
 * Moves each worker between two forms, a figure standing in the level and a spirit sitting in a
 * HUD slot. InitializeWorkers creates the figures and the helper entries that all later routines
 * share. HidingWorkers then turns the figures into spirits, and HidingSpirits brings them back to
 * react to the result. Each helper keeps the handle of its transformation, which is how the way
 * back waits for the way out.
 */
#include "screens/level/hud/WorkerVisualsHandler.h"

#include "engine/core/Random.h"
#include "framework/motion/Lerper.h"
#include "framework/util/GenericUtils.h"
#include "gamedata/workers/WorkerDataController.h"
#include "guidance/TutorialHooks.h"
#include "level/LevelSignals.h"
#include "level/workers/Worker.h"
#include "level/workers/WorkerSpirit.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {
namespace {

using namespace Lerper;

constexpr float Stagger = 0.125f;
constexpr float ExitSeconds = 0.2f;
constexpr float VfxDelay = 0.6f;
constexpr float MoveTime = 0.75f;
constexpr float BackingDuration = 1;
constexpr float ReactionSeconds = 1;
constexpr float SwingAmplitude = 2;
constexpr float RisingScale = 0.69f;
constexpr float StartScale = 0.6f;
constexpr float EndScale = 0.4f;
constexpr Vec2 Up{0, 1};

}  // namespace

REGISTER_COMPONENT(WorkerVisualsHandler);

void WorkerVisualsHandler::Awake() {
    Receive<ClsoeShopFunctionsSignal>([this] { Owner()->SetActive(false); });
}

void WorkerVisualsHandler::InitializeWorkers(const std::vector<std::string>& saveKeys) {
    // Workers beyond the number of slots are left out, as each spirit needs a slot of its own.
    const int count = static_cast<int>(std::min(saveKeys.size(), _spiritPositions.size()));
    // One worker is picked to do the talking, both on arrival and at the end, so the voices don't
    // overlap.
    const int speaker = Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
        const WorkerData& data = Expect(WorkerDataController::Get().WorkerDataForSaveKey(saveKeys[i]), "worker");
        // Spreads the workers evenly and keeps both end points free: three of them stand at 1/4,
        // 1/2 and 3/4 of the line.
        const Vec2 home = Lerp(_bottomLeftPoint->Position(), _bottomRightPoint->Position(), (i + 1.0f) / (count + 1));
        const auto figure = Instantiate<Worker>(_figurePrefab, Owner());
        figure->Owner()->SetPosition(home);
        figure->Graphic()->SetRig(data.figureSkeleton.Get<Rig>());
        figure->StartIdleAnimation();
        // The spirit and the transformation stay empty until HidingWorkers has run.
        _helpers.push_back({&data, home, figure, _spiritPositions[i], i == speaker});

        if (i == speaker) AudioManager::Get().PlayWorkerVoice(data.WorkerID(), WorkerEmotion::Appear);
        StartRoutine(PoppingIn(figure->Owner(), Stagger * i));
    }
}

Routine WorkerVisualsHandler::PoppingIn(Ref<GameObject> figure, float delay) {
    static constexpr Vec2 Squashes[]{{0.4f, 0.65f}, {0.6f, 0.42f}, {0.5f, 0.5f}};
    // Done before the delay, so that a figure is not seen while it waits its turn.
    figure->SetLocalScale(0);
    co_await Seconds(delay);
    // Stretches tall, squashes wide and settles at half size, each step starting from the scale
    // that the last one left.
    for (const Vec2& scale : Squashes)
        co_await LerpingScale(figure, figure->LocalScale(), scale, Stagger, Curve::EaseInExp);
}

Routine WorkerVisualsHandler::HidingWorkers() {
    for (Helper& helper : _helpers) {
        // Started rather than awaited, so the transformations overlap. The handle is kept for
        // Returning.
        helper.transformation = StartRoutine(Transforming(helper));
        co_await Seconds(Stagger);
    }
}

Routine WorkerVisualsHandler::Transforming(Helper& helper) {
    helper.figure->StartExitAnimation();
    co_await Seconds(ExitSeconds);
    // The puff gets a head start, so that the figure is swapped for the spirit behind it.
    Puff(helper.home);
    co_await Seconds(VfxDelay);

    helper.figure->Owner()->SetActive(false);
    helper.spirit = Instantiate<WorkerSpirit>(_spiritPrefab, Owner());
    helper.spirit->Owner()->SetPosition(helper.home);
    helper.spirit->Initialize(*helper.data);
    // Awaited, so that the transformation counts as finished only when the spirit sits in its
    // slot.
    co_await FlyingToSlot(helper.spirit, helper.slot);
}

Routine WorkerVisualsHandler::FlyingToSlot(Ref<WorkerSpirit> spirit, Ref<GameObject> slot) {
    const Ref<GameObject> body = spirit->Owner();
    body->SetLocalScale(RisingScale);
    spirit->SetFlying();
    AudioManager::Get().PlaySFX(AudioId::WorkerTransform);
    co_await LerpingPosition(body, body->Position(), body->Position() + 3.0f * Up, 0.5f, Curve::EaseOutExp);
    co_await LerpingPosition(body, body->Position(), body->Position() - Up, 0.25f, Curve::EaseOutSine);

    const Vec2 start = body->Position();
    const Vec2 ahead = glm::normalize(slot->Position() - start);
    // Perpendicular to the flight: for a spirit heading straight up, (0, 1), the swing is (-2, 0),
    // to the left.
    const Vec2 swing = Vec2(-ahead.y, ahead.x) * SwingAmplitude;
    // Capturing by reference works because this routine, which owns the locals, is suspended until
    // the flight ends. The slot's position is read at each step, so a slot that moves is still
    // met.
    co_await Lerping(body, MoveTime, Curve::Linear, [&](float t) {
        const Vec2 position = Lerp(start, slot->Position(), t) + swing * _animationCurve.Evaluate(t);
        // Needs the old position to get the direction of travel, so it must come before
        // SetPosition. At the start there is no travel to measure yet.
        if (t > 0) body->SetLocalRotation(GenericUtils::GetAngle(body->Position(), position) - 90);
        body->SetPosition(position);
        body->SetLocalScale(Lerp(StartScale, EndScale, t));
    });

    body->SetParent(slot, false);
    // Replaces what the flight left behind: the scale is given and the rest takes its defaults.
    body->SetPlacement({.scale = Vec2(EndScale)});
    spirit->ShowPlaceVFX();
    spirit->SettleAtSlot();
    AudioManager::Get().PlaySFX(AudioId::WorkerInsert);
    // Sent once for each spirit that lands, not once for the whole group.
    Publish<TutorialWorkerSpiritAnimationDone>();
}

Routine WorkerVisualsHandler::HidingSpirits(int starCount) {
    RoutineHandle last;
    for (Helper& helper : _helpers) last = StartRoutine(Returning(helper, starCount));
    // The transformations began in this order and take equally long, so the last helper is also
    // the last to finish.
    co_await last;
}

Routine WorkerVisualsHandler::Returning(Helper& helper, int starCount) {
    co_await helper.transformation;  // A level can be lost before its spirits have landed.
    // The spirit is created during the transformation, so it can't be used before the wait above.
    const Ref<GameObject> body = helper.spirit->Owner();
    body->SetParent(Owner());
    helper.spirit->SetFlying();
    // Runs alongside the flight home, which lasts just as long.
    StartRoutine(LerpingRotation(body, 0, -180, BackingDuration, Curve::EaseInExp));
    co_await LerpingBezierCurve(body, body->Position(), helper.home - Up, BackingDuration, Curve::EaseInExp);
    Puff(helper.home);
    co_await Seconds(VfxDelay);

    body->SetActive(false);
    helper.figure->Owner()->SetActive(true);
    const WorkerEmotion emotion = helper.figure->EndEntranceAnimation(starCount);
    if (helper.speaks) AudioManager::Get().PlayWorkerVoice(helper.data->WorkerID(), emotion);
    // Holds the routine open, so that whoever awaits it leaves time for the reaction to be seen.
    co_await Seconds(ReactionSeconds);
}

void WorkerVisualsHandler::Puff(Vec2 position) {
    Instantiate(_transformationVFX, Owner())->SetPosition(position);
}

}  // namespace Fizzwick2
