/*
 * Keeps the HUD in step with the running level. Initialize sets up the icons, bars and locks, then
 * subscribes to the signals that drive them from there on. Combo signals go straight to the step
 * bar. Progress goes through DidProgress, which may first send an icon flying to the goal, and
 * ends in ShowProgress, where the counted number and the goal bar get their new targets together.
 */
#include "screens/level/hud/InGameFrame.h"

#include "framework/motion/Lerper.h"
#include "framework/pools/ObjectRecycler.h"
#include "level/session/ModuleDataController.h"
#include "screens/level/Catalogue.h"
#include "screens/level/hud/GoalIndicatorVFX.h"
#include "stations/StationSignals.h"
#include "ui/audio/AudioManager.h"
#include "ui/effects/CoinAmountVFX.h"

namespace Fizzwick2 {
namespace {

constexpr float TimeToCountUp = 0.5f;
constexpr float SpawnEffectSeconds = 1;

const IconSprite& IconOf(LevelGoalType goal) {
    return ConditionList().ReferenceForGoalType(goal).iconSprite;
}

}  // namespace

REGISTER_COMPONENT(InGameFrame);

void InGameFrame::Initialize(int venue, const LevelConditions& conditions, int comboLimit) {
    Owner()->SetActive(true);
    _limitImage->SetIconSprite(ConditionList().ReferenceForLimitType(conditions.limit).iconSprite,
                               IconSpriteSize::BigSprite);
    _comboBar->Initialize(comboLimit);
    for (const LevelFailType type : conditions.failTypes) AddFailIcon(type);
    ShowGoal(conditions);
    // With two slots, the locks at 0 and 1 are hidden and those from 2 on are shown.
    for (int slot = 0; const auto& lock : _workerLocks) lock->SetActive(slot++ >= WorkerSlotsOf(venue));
    // Comes after the setup, so that a signal finds the bars and the goal type ready.
    FollowLevel();
}

void InGameFrame::FollowLevel() {
    Receive<ComboSignal>(&InGameFrame::DidCombo);
    Receive<ComboTimer>([this](const ComboTimer& timer) { _comboBar->SetTimerFill(timer.comboTime); });
    Receive<GoalProgressUpdate>(&InGameFrame::DidProgress);
    Receive<ExtraProgressUpdate>(
        [this](const ExtraProgressUpdate& update) { _extraCount->SetText(std::to_string(update.value)); });
    Receive<ItemWastedTrigger>([](const ItemWastedTrigger& item) {
        // An item that costs nothing to discard shows no coins.
        if (item.discardCost > 0) CoinAmountVFX::Show(item.position, static_cast<float>(item.discardCost), 0, true);
    });
    ModuleDataController::Get().LimitDisplay().Subscribe(
        this, [this](int value) { _limitText->SetText(std::to_string(value)); });
}

void InGameFrame::ShowGoal(const LevelConditions& conditions) {
    _goalType = conditions.goalType;
    Log::Info("GOAL TYPE: {}", EnumName(_goalType));
    // A level without stars shows the patrons' icon, whatever its goal type is.
    const LevelGoalType counted = HasStars(conditions.levelType) ? _goalType : LevelGoalType::Patrons;
    if (counted != LevelGoalType::None) _goalImage->SetIconSprite(IconOf(counted), IconSpriteSize::BigSprite);
    _extraRoot->SetActive(!CountsCoins(_goalType));
    _progressBar->SetMode(conditions.levelType == LevelType::Normal ? GoalProgressMode::TripleObjective
                                                                    : GoalProgressMode::SingleObjective);
}

void InGameFrame::AddFailIcon(LevelFailType type) {
    const auto icon = _failIconImages.emplace_back(Instantiate<FailIconImage>(_failIconImagePrefab, _failRoot));
    icon->SetFailType(type);
    icon->SetIconSprite(ConditionList().ReferenceForFailType(type).iconSprite, IconSpriteSize::SmallSprite);
}

Ref<FailIconImage> InGameFrame::GetFailIconImage(LevelFailType type) const {
    const auto found = std::ranges::find(_failIconImages, type, [](const auto& icon) { return icon->FailType(); });
    // Throws if the level has no fail icons at all, since there is then no first one to fall back
    // on.
    return found != _failIconImages.end() ? *found : _failIconImages.at(0);
}

void InGameFrame::CloseShop() {
    AudioManager::Get().PlaySFX(AudioId::CounterClosed);
    _signAnimator->SetTrigger("CloseShop");
}

void InGameFrame::DidCombo(const ComboSignal& combo) {
    // The factor climbs with the combo: 1.0 at a count of 1 and 1.2 at a count of 3. A count of 0
    // plays nothing.
    if (combo.comboCount > 0) AudioManager::Get().PlaySFX(AudioId::Give2, 0.9f + 0.1f * combo.comboCount);
    // Must run before SetStepProgress, because the text is made from the step that the bar still
    // holds, which is the combo that just ended.
    if (combo.reset) _comboBar->ShowText();
    _comboBar->SetStepProgress(combo.comboCount);
}

// Progress that needs no flying icon is shown at once. Otherwise the number and the bar wait until
// the icon lands, so they trail the level by the length of the flight.
void InGameFrame::DidProgress(const GoalProgressUpdate& update) {
    // Coins have a flight of their own.
    if (CountsCoins(_goalType) || !IsScored(_goalType) || update.value < 1) return ShowProgress(update);

    const Ref<PooledObject> flash = ObjectRecycler::Spawn(RecyclableID::VFXGoalIndicatorSpawn);
    flash->Owner()->SetPosition(update.sourcePos);
    // The flash has its own timer and does not depend on when the icon lands.
    flash->Invoke([flash] { ObjectRecycler::Despawn(flash); }, SpawnEffectSeconds);

    const auto indicator = ObjectRecycler::Spawn<GoalIndicatorVFX>(RecyclableID::VFXGoalIndicator);
    indicator->Owner()->SetPosition(update.sourcePos);
    // An update without a sprite of its own flies the goal's icon. The destination is read once,
    // here, so the flight does not follow a goal image that moves.
    indicator->Animate(update.sprite ? update.sprite : IconOf(_goalType).sprite, _goalImage->Owner()->Position(),
                       [hud = Ref(this), update] {
                           // The icon can outlive the HUD, in which case there is nothing left to
                           // update.
                           if (!hud) return;
                           AudioManager::Get().PlaySFX(AudioId::IncrementGoal);
                           hud->ShowProgress(update);
                       });
}

void InGameFrame::ShowProgress(const GoalProgressUpdate& update) {
    // A new value replaces a count that is still running, so two routines never write the label at
    // the same time.
    RestartRoutine(_countingRoutine, CountingTo(update.value));
    _progressBar->SetGoalUpdate(update.starCount, update.progress);
}

Routine InGameFrame::CountingTo(int value) {
    // An interrupted count resumes from the next whole number: stopped at 4.3, it goes on from 5.
    const float start = std::ceil(_shownProgressCount);
    return Lerper::Lerping(this, TimeToCountUp, Curve::Linear, [this, start, value](float progress) {
        // Stored at each step, so that a restart knows how far the count had come.
        _shownProgressCount = Lerp(start, static_cast<float>(value), progress);
        // The fraction is cut off, so a count from 0 to 4 shows 3 from three quarters of the time
        // and 4 at the very end.
        _goalCount->SetText(std::to_string(static_cast<int>(_shownProgressCount)));
    });
}

}  // namespace Fizzwick2
