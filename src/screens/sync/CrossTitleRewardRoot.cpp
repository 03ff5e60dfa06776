#include "screens/sync/CrossTitleRewardRoot.h"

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

}  // namespace

REGISTER_COMPONENT(CrossTitleRewardRoot);

Routine CrossTitleRewardRoot::InitializeRoutine() {
    const auto fetched = [this](const Rewards& rewards) {
        _rewardList = rewards;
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
    PlayFabRewardManager::Instance()->RedeemRewards({_rewardList.front()},
                                                    Bind(this, &CrossTitleRewardRoot::RedeemSuccess),
                                                    Bind(this, &CrossTitleRewardRoot::Close));
}

void CrossTitleRewardRoot::RedeemSuccess(const Rewards& redeemed) {
    auto& player = PlayerDataController::Get();
    for (const PlayFabReward& reward : redeemed) {
        for (const PlayFabGameContent& content : reward.contents) {
            if (content.type == "coins") player.EarnCoins(content.quantity);
            if (content.type == "gems") player.EarnPremium(content.quantity);
        }
    }
    player.Save(SaveDataType::AlwaysOnline);
    Publish(ForceAnimateResources{.overridePos = true, .pos = {0, 0}, .includeXP = false});
    _rewardList.erase(_rewardList.begin());
    ShowNextReward();
}

void CrossTitleRewardRoot::DidPressClose() {
    // Leaving while a claim is under way would lose a reward that the backend counts as given.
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
