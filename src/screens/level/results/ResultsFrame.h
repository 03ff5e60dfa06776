/*
 * Declares the screen that joins the results' parts: cards, success and fail panels, backgrounds
 * and buttons. The press handlers are reflected along with the fields, and mostly answer by
 * publishing a signal.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/LevelSignals.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

// Forward declarations suffice for the Ref members and break a cycle, as the panels refer back to
// this frame.
class ResultsCards;
class ResultsSuccessPanel;
class ScrollingPatternBackground;
class TooltipBubble;
struct VenueData;

/// The end of a level: how it went, what it paid, and where to go next. It is shown once.
class ResultsFrame : public BaseFrame {
public:
    using BaseFrame::Show;
    // Hides nothing from the base overloads, thanks to the using declaration above; its body calls
    // the plain Show() itself.
    void Show(const ResultsStartSignal& results, const VenueData& venue);

    /// Brings in the cards and the buttons. The panels call it.
    void ContinueAnimation();

    void DidPressHome() { Publish<ReturnHomeSignal>(); }
    void DidPressRepeat();
    void DidPressUpgrades();
    void DidPressNextLevel();
    void DidPressDoubleCoins();

private:
    void OnEnable() override;
    void SetActiveAchieved();
    void SetBottomBar();
    Routine FlashingIn();
    Routine FadingIn();
    void DidFinishAd(bool shouldReward);

    Ref<GameObject> _homeButton;
    Ref<GameObject> _menuButton;
    Ref<GameObject> _replayButton;
    Ref<GameObject> _nextLevel;
    // Its active state also tells DidFinishAd whether a doubling was on offer, so switching it off
    // elsewhere would cancel the reward.
    Ref<GameObject> _doubleCoins;
    Ref<Label> _nextLevelText;
    Ref<Label> _title;
    Ref<Label> _successSubtitle;
    Ref<Label> _failSubtitle;
    Ref<Label> _cardDescription;
    Ref<Image> _whiteOverlay;
    Ref<GameObject> _winBackground;
    Ref<ScrollingPatternBackground> _scrollingBG;
    Ref<Image> _loseBGImage;
    Ref<ResultsSuccessPanel> _successRoot;
    Ref<GameObject> _failRoot;
    Ref<ResultsCards> _cards;
    Ref<TooltipBubble> _burgerTooltip;

    // Kept for the life of the screen, since button presses and the end of an ad need it long
    // after Show returns.
    ResultsStartSignal _results;
    // None until Show looks for an upgrade; it drives both the hint after a loss and the target of
    // the upgrades button.
    UpgradesToShow _upgradesToShow = UpgradesToShow::None;

    REFLECT(ResultsFrame, BaseFrame, _homeButton, _menuButton, _replayButton, _nextLevel, _doubleCoins, _nextLevelText,
            _title, _successSubtitle, _failSubtitle, _cardDescription, _whiteOverlay, _winBackground, _scrollingBG,
            _loseBGImage, _successRoot, _failRoot, _cards, _burgerTooltip, DidPressHome, DidPressRepeat,
            DidPressUpgrades, DidPressNextLevel, DidPressDoubleCoins);
};

}  // namespace Fizzwick2
