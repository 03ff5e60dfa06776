/*
 * Fills one quest cell of the venue screen and claims its reward when it is pressed. LoadQuestData
 * ties the cell to a venue and a quest, writes the fixed texts and amounts, then lets
 * UpdateQuestStatus choose what the quest's state shows. The state is not kept here but asked of
 * StatsDataController each time, so loading has to come before a press or a status update. After a
 * claim the cell does not redraw itself; VenueUIRoot refills it when ClaimedVenueQuest arrives.
 */
#include "screens/map/venue/VenueUIQuestItem.h"

#include <algorithm>

#include "commerce/analytics/AnalyticsController.h"
#include "engine/core/Format.h"
#include "gamedata/stats/StatsDataController.h"
#include "screens/player/HeaderSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

namespace {

constexpr float Tarnish = 0.45f;

}  // namespace

REGISTER_COMPONENT(VenueUIQuestItem);

void VenueUIQuestItem::LoadQuestData(int venueID, const VenueQuestData& quest) {
    _venueID = venueID;
    // Keeps a pointer, not a copy, so the quest must outlive the cell's use of it.
    _questData = &quest;
    // Venue 3 and saveKey 2 give "quest3-2_claim".
    _buttonReference->SetCategory(Format("quest{0}-{1}_claim", venueID, quest.saveKey));
    // The tutorial focus goes to the quest with saveKey 0 alone; a reused cell must have it taken
    // off again.
    _focus->SetCategory(quest.saveKey == 0 ? UIFocusTarget::QuestsClaim : UIFocusTarget::None);

    _titleText->SetTerm(quest.Title());
    _descriptionText->SetText(Format(Translate(quest.Description()), quest.valueAmount));
    _medal->SetSprite(_medals.at(quest.questType));
    _coins->SetAmount(quest.reward.Coins());
    _gems->SetAmount(quest.reward.Premium());
    _mana->SetAmount(quest.reward.Mana());
    _xp->SetAmount(quest.reward.ExperiencePoints());
    _pp->SetAmount(quest.reward.PatronPoints());
    UpdateQuestStatus();
}

QuestStatus VenueUIQuestItem::Status() const {
    return StatsDataController::Get().StatusForVenueQuest(_venueID, _questData->saveKey);
}

// Completed shows the claim button and Unfinished the progress bar; Claimed swaps the whole root,
// so neither is on.
void VenueUIQuestItem::UpdateQuestStatus() {
    const QuestStatus status = Status();
    _claimedRoot->SetActive(status == QuestStatus::Claimed);
    _unclaimedRoot->SetActive(status != QuestStatus::Claimed);
    _buttonReference->Owner()->SetActive(status == QuestStatus::Completed);
    _progressGroup->Owner()->SetActive(status == QuestStatus::Unfinished);
    _medal->GetMaterial().sepia = status == QuestStatus::Claimed ? 0 : Tarnish;

    const auto& stats = StatsDataController::Get();
    // A tally quest is measured by the venue's stats, other types by the best game played there.
    const bool isTally = _questData->questType == QuestType::Tally;
    const int value = _questData->GetQuestValue(isTally ? stats.VenueStatsForVenueIndex(_venueID)
                                                        : stats.BestGameStatsForVenueIndex(_venueID));
    const int target = _questData->GetQuestTarget();
    _bestText->SetText(Format("{0}: {1}", Translate("label.best"), value));
    // A value of 3 with a target of 4 fills 0.75 and reads "3/4"; the max keeps a target of 0 from
    // dividing by zero.
    _progressGroup->SetProgress(static_cast<float>(value) / std::max(target, 1), Format("{0}/{1}", value, target));
}

void VenueUIQuestItem::DidPressScrollerItem() {
    // Read afresh, so a press on an unfinished or already claimed quest does nothing.
    if (Status() != QuestStatus::Completed) return;
    const Vec2 button = _buttonReference->Owner()->Position();
    const ResourceReward& reward = _questData->reward;
    Publish(OnQuestClaimed{button});
    StatsDataController::Get().ClaimQuestsRewards(_venueID, *_questData, button);
    AnalyticsController::Get().TriggerVenueRewardClaimed(_venueID, RewardType::QuestReward, reward.Coins(),
                                                         reward.Premium(), reward.PatronPoints(),
                                                         reward.ExperiencePoints(), 0, reward.Mana(), 0);
}

}  // namespace Fizzwick2
