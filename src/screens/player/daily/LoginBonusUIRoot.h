#pragma once

#include "commerce/ads/AdsController.h"
#include "engine/ui/Label.h"
#include "framework/scenes/UIRoot.h"
#include "gamedata/login/LoginBonusRewardList.h"
#include "ui/frames/BaseFrame.h"
#include "ui/icons/IconImage.h"
#include "ui/scroller/QuillGridScroller.h"

namespace Fizzwick2 {

/// One day of the login rotation.
class LoginBonusItem : public QuillScrollerItem {
public:
    void SetRewardData(const LoginBonusReward& reward, int dayCount);
    void SetClaimed(bool claimed) { _claimStamp->SetActive(claimed); }
    void SetToday(bool isToday) { _todayMarker->SetActive(isToday); }

private:
    Ref<IconImage> _image;
    Ref<Label> _dayText;
    Ref<Label> _countText;
    Ref<GameObject> _claimStamp;  ///< These two are absent from the large cell.
    Ref<GameObject> _todayMarker;

    REFLECT(LoginBonusItem, QuillScrollerItem, _image, _dayText, _countText, _claimStamp, _todayMarker);
};

/// The daily gift of a player who is logged in to the social network. It stays loaded with the map, and shows itself
/// when CheckLoginBonus finds a gift to claim.
class LoginBonusUIRoot : public UIRoot, public IQuillGridScrollerDelegate, public AdsControllerDelegate {
public:
    void DidPressClaim() { RewardBonus(1); }
    void DidPressDouble();
    void DidPressBack() { HideLoginBonus(); }

    int GetNumberOfCells(QuillGridScroller& scroller) override;
    Ref<QuillScrollerItem> GetCellView(QuillGridScroller& scroller, int cellIndex) override;

    void OnAdsFinishedPlaying() override;
    void OnAdsSkippedPlaying() override;
    void OnAdsFailed() override;

private:
    Routine InitializeRoutine() override;
    Routine OfferGift(Deferred done);
    void UpdateLoginBonusInfo();
    void HideLoginBonus();
    void RewardBonus(int multiplier);
    Routine Tick();

    Ref<BaseFrame> _loginRoot;
    Ref<QuillGridScroller> _gridScroller;
    Asset<Prefab> _rewardPrefab;
    Ref<LoginBonusItem> _toClaimItem;
    Ref<GameObject> _claimButton;
    Ref<GameObject> _doubleButton;
    Ref<GameObject> _closeButton;
    Ref<Label> _timerText;
    Deferred _deferred;
    RoutineHandle _baseRoutine;

    REFLECT(LoginBonusUIRoot, UIRoot, _loginRoot, _gridScroller, _rewardPrefab, _toClaimItem, _claimButton,
            _doubleButton, _closeButton, _timerText, DidPressClaim, DidPressDouble, DidPressBack);
};

}  // namespace Fizzwick2
