#pragma once

#include "framework/scenes/UIRoot.h"
#include "screens/player/PlayerScreenSignals.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

/// A step of the review prompt. Going back from any of them ends it.
class ReviewStepFrame : public BaseFrame {
public:
    void DidPressBack() override { Publish<CloseReviewGameSignal>(); }

    REFLECT(ReviewStepFrame, BaseFrame);
};

class ReviewGameFrame : public ReviewStepFrame {
public:
    void DidPressYes() { Publish<ShowRateGameSignal>(); }
    void DidPressNo() { Publish<ShowFeedbackSignal>(); }

    REFLECT(ReviewGameFrame, ReviewStepFrame, DidPressYes, DidPressNo);
};

class RateGameFrame : public ReviewStepFrame {
public:
    void DidPressRateGame();

    REFLECT(RateGameFrame, ReviewStepFrame, DidPressRateGame);
};

class FeedbackFrame : public ReviewStepFrame {
public:
    void DidPressSendFeedback();

    REFLECT(FeedbackFrame, ReviewStepFrame, DidPressSendFeedback);
};

/// Asks whether the player likes the game, and then for a rating or for feedback. Load it and publish ShowReviewGame.
class ReviewGameUIRoot : public UIRoot {
    Routine InitializeRoutine() override;
    void SwitchTo(Ref<BaseFrame> frame);
    void CloseReviewGameUI();

    Ref<ReviewGameFrame> _reviewFrame;
    Ref<RateGameFrame> _rateFrame;
    Ref<FeedbackFrame> _feedbackFrame;
    Ref<BaseFrame> _activeFrame;
    Deferred _deferred;

    REFLECT(ReviewGameUIRoot, UIRoot, _reviewFrame, _rateFrame, _feedbackFrame);
};

}  // namespace Fizzwick2
