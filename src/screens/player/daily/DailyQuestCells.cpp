/*
 * Drives two kinds of cell: a quest with progress and a claim button, and a chest that can be
 * locked, unlocked or claimed. The quest cell reads its status and value from StatsDataController
 * at each update, and claims through it. The chest cell shows what its owner passes in, and
 * answers a press with a signal instead of paying out. LoadQuestData must run before
 * UpdateQuestData or a press, since both follow the pointer it stores.
 */
#include "screens/player/daily/DailyQuestCells.h"

#include "commerce/analytics/AnalyticsController.h"
#include "engine/core/Format.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/stats/StatsDataController.h"
#include "screens/player/HeaderSignals.h"
#include "screens/player/PlayerScreenSignals.h"
#include "ui/audio/AudioManager.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(DailyQuestUIItem);
REGISTER_COMPONENT(DailyQuestChest);

void DailyQuestUIItem::LoadQuestData(const DailyQuestData& quest) {
    // Keeps the address and not a copy, so the quest data must outlive its use by this cell.
    _questData = &quest;
    _icon->SetSprite(quest.questType == QuestType::Skill ? _skillSprite : _tallySprite);
    _titleText->SetText(Format(Translate(quest.Title()), quest.nameSuffix));
    _descriptionText->SetText(Format(Translate(quest.Description()), quest.valueAmount));
    // All five amounts are passed whatever their value, because RewardRows leaves out those of
    // zero.
    _rewardRoot->Show({{IconType::Currency_Gold, quest.reward.Coins()},
                       {IconType::Currency_Premium, quest.reward.Premium()},
                       {IconType::Currency_Mana, quest.reward.Mana()},
                       {IconType::Item_QuestPoints, quest.reward.ExperiencePoints()},
                       {IconType::Experience_PP, quest.reward.PatronPoints()}});
    UpdateQuestData();
}

void DailyQuestUIItem::UpdateQuestData() {
    const QuestStatus status = StatsDataController::Get().StatusForDailyQuest(_questData->saveKey);
    const int value = StatsDataController::Get().CurrentValueForDailyQuest(_questData->saveKey);
    // A target below 1 counts as 1, which avoids a division by zero. The text uses the same
    // number, so a target of 0 shows as "0/1".
    const int target = std::max(_questData->GetQuestTarget(), 1);
    _progressGroup->Owner()->SetActive(status == QuestStatus::Unfinished);
    _claimButtonRoot->SetActive(status == QuestStatus::Completed);
    _claimedRoot->SetActive(status == QuestStatus::Claimed);
    _progressGroup->SetProgress(static_cast<float>(value) / static_cast<float>(target),
                                Format("{0}/{1}", value, target));
    _bestText->SetText(Format(Translate("daily.best"), value));
}

void DailyQuestUIItem::DidPressScrollerItem() {
    auto& stats = StatsDataController::Get();
    // The status is asked afresh at each press, so a quest that is unfinished or already claimed
    // pays nothing.
    if (stats.StatusForDailyQuest(_questData->saveKey) != QuestStatus::Completed) return;
    // Taken before UpdateQuestData hides the claim button; the claim and both signals below start
    // from this point.
    const Vec2 button = _claimButtonRoot->Position();
    stats.ClaimDailyQuestsRewards(*_questData, button);
    UpdateQuestData();
    _animator->SetTrigger("switch");
    Publish(OnQuestClaimed{button});
    // Follows the claim, so that the gains exist by the time they are animated.
    Publish(ForceAnimateResources{.overridePos = true, .pos = button, .includeXP = true});
    AnalyticsController::Get().TriggerDailyQuestRewardClaimed(_questData->reward.Coins());
}

void DailyQuestChest::SetChest(int index, ChestType type) {
    _index = index;
    _chestType = type;
    _closedImage->SetSprite(GameDataController::Get().IconSpriteForChestType(type).sprite);
}

void DailyQuestChest::SetState(bool isUnlocked, bool isClaimed) {
    // Compares with the stored state, so it must run before the assignment below. Calls with
    // locked, unlocked and unlocked again sound once, at the second. A chest that arrives already
    // claimed stays silent.
    if (isUnlocked && !_isUnlocked && !isClaimed) AudioManager::Get().PlaySFX(AudioId::Reach2);
    _isUnlocked = isUnlocked;
    _isClaimed = isClaimed;
    _closedImage->Owner()->SetActive(!isClaimed);
    _openedImage->Owner()->SetActive(isClaimed);
    _progressGroup->Owner()->SetActive(!isUnlocked);
    _claimButtonRoot->SetActive(IsReady());
    _claimedRoot->SetActive(isClaimed);
    ShowVFX();
    _animator->SetTrigger(IsReady() ? "jumping" : "idle");
}

void DailyQuestChest::SetProgress(int points, int needed) {
    // Only the divisor is raised to 1; the text keeps the number as given. 30 of 120 fills a
    // quarter, and 0 of 0 shows "0/0" with an empty bar.
    _progressGroup->SetProgress(static_cast<float>(points) / static_cast<float>(std::max(needed, 1)),
                                Format("{0}/{1}", points, needed));
}

void DailyQuestChest::DidPressChest() {
    // Sends the index and type from SetChest, so that must have been called for the receiver to
    // learn which chest was pressed.
    if (IsReady()) Publish(ClaimWeeklyChest{_index, _chestType});
}

void DailyQuestChest::PlayBounceSFX() {
    // Silent unless the effect object is itself switched on.
    if (_unlockedVFX->IsActiveSelf()) AudioManager::Get().PlaySFX(AudioId::BounceChest);
}

}  // namespace Fizzwick2
