#pragma once

#include "engine/ui/Label.h"
#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/UIRoot.h"
#include "online/feeds/PlayFabRewardManager.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

/// Hands out, one at a time, the rewards that the maker's other games have left for the player. Any failure closes it.
class CrossTitleRewardRoot : public UIRoot, public ISequenceWindow {
public:
    void DidPressClaim();
    void DidPressClose();
    /// The back key closes it too, except while a claim is under way.
    bool TryCloseWindow() override;

private:
    using Rewards = PlayFabRewardManager::Rewards;

    Routine InitializeRoutine() override;
    void ShowNextReward();
    /// Moves on once the claimed reward is credited.
    void RedeemSuccess();
    void RedeemFail();
    void Close();

    Ref<BaseFrame> _rewardFrame;
    Ref<Label> _titleText;
    Ref<Label> _descText;
    Ref<Label> _coinText;
    Ref<Label> _gemText;
    Ref<GameObject> _loadingImage;
    Rewards _rewardList;  ///< The first is on screen.
    bool _takesTaps = false;
    bool _isClaiming = false;  ///< Until the claim's answer, or until giving up on it.

    REFLECT(CrossTitleRewardRoot, UIRoot, _rewardFrame, _titleText, _descText, _coinText, _gemText, _loadingImage,
            DidPressClaim, DidPressClose);
};

}  // namespace Fizzwick2
