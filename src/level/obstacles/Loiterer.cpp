/*
 * Runs one loiterer from the walk to a seat, through the wait there, to the walk out and the
 * destruction of the object. LoitererEnter starts Loiter, which has no end of its own and runs
 * until KickLoiterer stops it, on a button press or when the results start. SetSkinIndex belongs
 * before LoitererEnter, because the voices in Loiter depend on the skin.
 */
#include "level/obstacles/Loiterer.h"

#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Random.h"
#include "framework/util/Vibration.h"
#include "gamedata/Constants.h"
#include "guidance/TutorialHooks.h"
#include "level/LevelSignals.h"
#include "level/LevelTriggers.h"
#include "level/obstacles/ObstacleManager.h"
#include "stations/dragdrop/CounterLayerSorter.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Loiterer);

namespace {

constexpr int FirstWomanSkin = 3;
constexpr float ArriveVoiceDelay = 1;
constexpr float ShameVoiceDelay = 0.3f;
constexpr float MinLingerInterval = 5;
constexpr float MaxLingerInterval = 10;

}  // namespace

void Loiterer::SetSkinIndex(int index) {
    // Skin names count from 1: index 0 gives loiterer1, and index 3, the first with a woman's
    // voice, gives loiterer4.
    _skeleton->SetSkin(fmt::format("loiterer{}", index + 1));
    _isWoman = index >= FirstWomanSkin;
}

void Loiterer::LoitererEnter(ObstacleManager& manager, int seat, const WalkingLane& lane, float xpGiven) {
    _obstacleManager = &manager;
    _seat = seat;
    _lane = lane;
    _xpGiven = xpGiven;
    _button->buttonDelegate = this;
    // Stays off until Loiter has reached the seat.
    _button->isActive = false;
    Receive<ResultsStartSignal>([this] { KickLoiterer(false); });
    _loitering = StartRoutine(Loiter());
}

Routine Loiterer::Loiter() {
    auto& audio = AudioManager::Get();
    audio.PlayVoiceDelayed(_isWoman ? AudioId::LoitererAppearF : AudioId::LoitererAppearM, ArriveVoiceDelay);
    _skeleton->SetSortingOrder(CounterLayerSorter::GetWalkinLayers(_seat).back);
    _skeleton->SetAnimation("walk", true);
    Owner()->SetPosition(_lane.start);
    co_await WalkTo(Owner(), _lane.seat, _walkSpeed);

    _skeleton->SetSortingOrder(CounterLayerSorter::GetTableLayers(_seat).back);
    _skeleton->SetAnimation("idle", true);
    _button->isActive = true;
    Publish(LoitererSpawnedSignal{_seat});
    for (;;) {
        audio.PlayVoice(_isWoman ? AudioId::LoitererLingerF : AudioId::LoitererLingerM);
        co_await Seconds(Random::Range(MinLingerInterval, MaxLingerInterval));
    }
}

void Loiterer::KickLoiterer(bool pressed) {
    // A press and the results signal can both arrive. Without this check the seat would be vacated
    // and the foil published twice.
    if (!_loitering) return;
    _loitering.Stop();
    StartRoutine(WalkOut());

    _button->isActive = false;
    // Gives up the seat at once, while the loiterer is still playing the tap animation and walking
    // out.
    _obstacleManager->LoitererIsKicked(_seat);
    Publish(ObstacleFoilTrigger{Constants::OBSTACLE_LOITERER});
    if (pressed) Publish(GainXPAndPPTrigger{.xp = _xpGiven});
    Vibration::Vibrate(Vibration::VibrationLevel::Light);
}

Routine Loiterer::WalkOut() {
    AudioManager::Get().PlayVoiceDelayed(_isWoman ? AudioId::LoitererShameF : AudioId::LoitererShameM, ShameVoiceDelay);
    AudioManager::Get().PlaySFX(AudioId::HitBook);
    co_await _skeleton->SetAnimation("tap");

    _skeleton->SetSortingOrder(CounterLayerSorter::GetWalkoutLayers(_seat).back);
    _skeleton->SetAnimation("walk_tap", true);
    co_await WalkTo(Owner(), _lane.exit, _walkSpeed);
    Destroy(Owner());
}

}  // namespace Fizzwick2
