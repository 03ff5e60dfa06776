#include "ui/frames/BaseFrame.h"

#include "framework/QuillManager.h"
#include "framework/scenes/SceneRoot.h"
#include "framework/scenes/SceneStack.h"
#include "ui/audio/AudioManager.h"
#include "ui/frames/BackButton.h"

namespace Fizzwick2 {
namespace {

constexpr std::string_view Visible = "Visible";

/// Takes a copy, since the callback may show or hide the frame again and so replace itself.
void Run(BaseFrame::Callback callback) {
    if (callback) callback();
}

/// Whether the frame shows for a screen that takes the back key. A frame that takes the key itself answers it as it
/// sees fit while it shows: most swallow it, a celebration lets it skip ahead.
bool ShowsForAWindow(const BaseFrame& frame) {
    const Ref<SceneRoot> root = SceneRoot::Of(frame);
    return !dynamic_cast<const ISequenceWindow*>(&frame) && dynamic_cast<const ISequenceWindow*>(root.Get());
}

}  // namespace

REGISTER_COMPONENT(BaseFrame);

void BaseFrame::OnEnable() {
    if (_useFrameAnimator && !_frameAnimator) _frameAnimator = GetComponent<Animator>();
}

void BaseFrame::Show(Callback onShown) {
    Owner()->SetActive(true);
    if (!_frameAnimator) return Run(std::move(onShown));

    if (_isHiding) FinishHide(false);
    if (!_isShowing && _playSFXOnShow) AudioManager::Get().PlaySFX(AudioId::TransitionOpen);
    const bool alreadyShown = !_isShowing && _frameAnimator->GetBool(Visible);
    _isShowing = true;
    if (!alreadyShown && ShowsForAWindow(*this)) _onItsWay = SceneStack::Get().Announce();
    _onShowCompleteCallback = std::move(onShown);
    _frameAnimator->SetBool(Visible, true);
    // No animation will end, and the frame must not count as showing for good.
    if (alreadyShown) DidFinishShow();
}

void BaseFrame::AnimatedHide(Callback onHidden) {
    if (!_frameAnimator || !Owner()->IsActiveInHierarchy()) {
        Owner()->SetActive(false);
        return Run(std::move(onHidden));
    }

    if (_isShowing) DidFinishShow();
    if (!_isHiding && _playSFXOnHide) AudioManager::Get().PlaySFX(AudioId::TransitionClose);
    _isHiding = true;
    _onHideCompleteCallback = std::move(onHidden);
    _frameAnimator->SetBool(Visible, false);
}

void BaseFrame::Hide() {
    _onItsWay.reset();
    Owner()->SetActive(false);
    if (_frameAnimator) _frameAnimator->SetBool(Visible, false);
}

void BaseFrame::DidFinishShow() {
    _onItsWay.reset();
    if (std::exchange(_isShowing, false)) Run(_onShowCompleteCallback);
}

void BaseFrame::FinishHide(bool deactivate) {
    if (std::exchange(_isHiding, false)) Run(_onHideCompleteCallback);
    // The callback may have begun the next showing.
    if (deactivate && !_isShowing && Owner()) Owner()->SetActive(false);
}

bool SequenceFrame::TryCloseWindow() {
    if (!IsShowing() && !IsHiding() && !PressBackButton(*this)) DidPressBack();
    return true;
}

void SequenceFrame::TakeBackKey() {
    ReleaseBackKey();
    QuillManager::RegisterSequenceWindow(this);
}

void SequenceFrame::ReleaseBackKey() {
    QuillManager::RemoveSequenceWindow(this);
}

}  // namespace Fizzwick2
