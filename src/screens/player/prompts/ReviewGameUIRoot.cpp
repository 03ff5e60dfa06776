/*
 * Runs the review prompt as three frames, with _activeFrame as the current one. The frames do not
 * call the root: they publish signals, and the root answers by switching frames or by ending the
 * prompt.
 */
#include "screens/player/prompts/ReviewGameUIRoot.h"

#include "commerce/AppConstants.h"
#include "engine/core/Application.h"
#include "persistence/PlayerDataController.h"
#include "screens/map/PopupSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ReviewGameFrame);
REGISTER_COMPONENT(RateGameFrame);
REGISTER_COMPONENT(FeedbackFrame);
REGISTER_COMPONENT(ReviewGameUIRoot);

void RateGameFrame::DidPressRateGame() {
    // A further press while the frame hides must not open the rating page again.
    if (IsHiding()) return;
    AppConstants::OpenRateGame();
    PlayerDataController::Get().SetLastVersionRated(Application::Version());
    // Publishes CloseReviewGameSignal, which ends the whole prompt and not just this step.
    DidPressBack();
}

void FeedbackFrame::DidPressSendFeedback() {
    if (IsHiding()) return;
    AppConstants::OpenFeedback();
    DidPressBack();
}

Routine ReviewGameUIRoot::InitializeRoutine() {
    // SwitchTo hides the active frame first, so one has to be set before the first request comes.
    _activeFrame = _reviewFrame;
    Receive<ShowReviewGame>([this](const ShowReviewGame& request) {
        _deferred = request.deferred;
        SwitchTo(_reviewFrame);
    });
    Receive<ShowRateGameSignal>([this] { SwitchTo(_rateFrame); });
    Receive<ShowFeedbackSignal>([this] { SwitchTo(_feedbackFrame); });
    Receive<CloseReviewGameSignal>(&ReviewGameUIRoot::CloseReviewGameUI);
    co_await NextFrame();
}

void ReviewGameUIRoot::SwitchTo(Ref<BaseFrame> frame) {
    if (_activeFrame->IsHiding()) return;
    // Makes the new frame the active one and hides the old. On the first request both are
    // _reviewFrame, which is hidden and then shown.
    std::exchange(_activeFrame, frame)->Hide();
    frame->Show();
}

void ReviewGameUIRoot::CloseReviewGameUI() {
    if (!IsOnTop()) return;
    _activeFrame->AnimatedHide([this] { UnloadToLastMarked(); });
    // Resolved at once, without waiting for the hide animation or the unload.
    _deferred.Resolve();
}

}  // namespace Fizzwick2
