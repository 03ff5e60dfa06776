#include "screens/sync/CrossTitleRewardRoot.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Format.h"
#include "engine/text/RichText.h"
#include "framework/QuillManager.h"
#include "persistence/PlayerDataController.h"
#include "screens/player/HeaderSignals.h"

namespace Fizzwick2 {
namespace {

/// The label's parent is its card, which is only shown if the reward holds any of that type.
void ShowContent(Label& label, const PlayFabReward& reward, std::string_view type, std::string_view pattern) {
    label.SetText({});
    for (const PlayFabGameContent& content : reward.contents) {
        if (content.type == type) label.SetText(Format(pattern, content.quantity));
    }
    label.Owner()->Parent()->SetActive(!label.Text().empty());
}

bool IsCredited(const PlayFabReward& reward) {
    return PlayerDataController::Get().HasRedeemedReward(reward.titleID, reward.rewardID);
}

/// Credits each redeemed reward once and saves at once, so that what the backend has given is in the save before
/// anything else can happen.
void Credit(const PlayFabRewardManager::Rewards& redeemed) {
    auto& player = PlayerDataController::Get();
    for (const PlayFabReward& reward : redeemed) {
        int coins = 0;
        int gems = 0;
        for (const PlayFabGameContent& content : reward.contents) {
            if (content.type == "coins") coins += content.quantity;
            if (content.type == "gems") gems += content.quantity;
        }
        player.EarnRedeemedReward(reward.titleID, reward.rewardID, {coins, gems, 0});
    }
    player.Save(SaveDataType::AlwaysOnline);
}

}  // namespace

REGISTER_COMPONENT(CrossTitleRewardRoot);

Routine CrossTitleRewardRoot::InitializeRoutine() {
    const auto fetched = [this](const Rewards& rewards) {
        // A reward that the save holds but the backend still offers was credited by a run that ended before the
        // backend heard of it: that redemption is finished here, without showing it again.
        Rewards credited;
        _rewardList.clear();
        std::ranges::partition_copy(rewards, std::back_inserter(credited), std::back_inserter(_rewardList), IsCredited);
        if (!credited.empty()) PlayFabRewardManager::Instance()->RedeemRewards(credited, Credit);
        if (!_rewardList.empty()) QuillManager::RegisterSequenceWindow(this);
        ShowNextReward();
    };
    PlayFabRewardManager::Instance()->FetchRedeemableRewards(Bind(this, fetched),
                                                             Bind(this, &CrossTitleRewardRoot::Close));
    co_return;
}

void CrossTitleRewardRoot::ShowNextReward() {
    _loadingImage->SetActive(false);
    _rewardFrame->Hide();
    if (_rewardList.empty()) return Close();
    const PlayFabReward& reward = _rewardList.front();
    _titleText->SetText(LiteralText(reward.title));
    _descText->SetText(LiteralText(reward.description));
    ShowContent(*_coinText, reward, "coins", "{0} Coins");
    ShowContent(*_gemText, reward, "gems", "{0} Gems");
    _rewardFrame->Show([this] { _takesTaps = true; });
}

void CrossTitleRewardRoot::DidPressClaim() {
    if (!std::exchange(_takesTaps, false)) return;
    _loadingImage->SetActive(true);
    _isClaiming = true;
    // What is redeemed is credited even once this screen has given up on the answer and gone.
    PlayFabRewardManager::Instance()->RedeemRewards(
        {_rewardList.front()},
        [shown = Bind(this, &CrossTitleRewardRoot::RedeemSuccess)](const Rewards& redeemed) mutable {
            Credit(redeemed);
            shown();
        },
        Bind(this, &CrossTitleRewardRoot::RedeemFail));
}

void CrossTitleRewardRoot::RedeemSuccess() {
    if (!std::exchange(_isClaiming, false)) return;
    Publish(ForceAnimateResources{.overridePos = true, .pos = {0, 0}, .includeXP = false});
    _rewardList.erase(_rewardList.begin());
    ShowNextReward();
}

void CrossTitleRewardRoot::RedeemFail() {
    _isClaiming = false;
    Close();
}

void CrossTitleRewardRoot::DidPressClose() {
    // A claim under way keeps the screen until its answer comes or is given up on.
    if (std::exchange(_takesTaps, false)) Close();
}

bool CrossTitleRewardRoot::TryCloseWindow() {
    DidPressClose();
    return true;
}

void CrossTitleRewardRoot::Close() {
    QuillManager::RemoveSequenceWindow(this);
    EndFramePromise().Then(this, [this] { UnloadToLastMarked(); });
}

}  // namespace Fizzwick2
