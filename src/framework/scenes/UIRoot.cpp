/*
 * Opens and closes a screen by animation and runs its keyed buttons. ShowUI and HideUI store a
 * callback and fire a trigger; the clip's end event returns through DidFinishShow or
 * DidFinishHide, which runs the callback.
 */
#include "framework/scenes/UIRoot.h"

#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/SceneStack.h"
#include "ui/audio/AudioManager.h"

namespace Quillbyte {
namespace {

void PlaySound(UIRootSFXType type, AudioId ofWindow, AudioId ofFullScreen) {
    AudioManager::Get().PlaySFX(type == UIRootSFXType::Window ? ofWindow : ofFullScreen);
}

}  // namespace

REGISTER_COMPONENT(UIRoot);

void UIRoot::OnEnable() {
    ReceiveWhileEnabled<ButtonClickedStringSignal>(&UIRoot::OnClickedButton);
    if (_useRootAnimator && !_rootAnimator) _rootAnimator = GetComponent<Animator>();
    SceneRoot::OnEnable();
}

void UIRoot::OnClickedButton(const ButtonClickedStringSignal& signal) {
    const auto found = _buttonStringMap.find(signal.buttonKey);
    // Unlike the typed buttons of SceneRoot, keyed ones do nothing while the screen is covered.
    if (!IsOnTop() || found == _buttonStringMap.end()) return;
    const auto handler = found->second;  // It may remove itself.
    handler(signal);
}

void UIRoot::ShowUI(std::function<void()> callback) {
    // Without an animator the test stops before the flag is set, so the screen does not count as
    // showing for ever.
    if (!_rootAnimator || std::exchange(_isShowing, true)) return;
    _isHiding = false;  // An animation that is cut short never reports its end.
    _onShowCompleteCallback = std::move(callback);
    if (dynamic_cast<const ISequenceWindow*>(this)) _onItsWay = SceneStack::Get().Announce();
    _rootAnimator->SetTrigger("Show");
    if (_playSFXOnShow) PlaySound(_sfxType, AudioId::TransitionOpen, AudioId::FullScreenOpen);
}

void UIRoot::HideUI(std::function<void()> callback) {
    if (!_rootAnimator || std::exchange(_isHiding, true)) return;
    _isShowing = false;
    // The opening that is cut short would not release this itself, and the stack would go on
    // swallowing back keys.
    _onItsWay.reset();
    _onHideCompleteCallback = std::move(callback);
    _rootAnimator->SetTrigger("Hide");
    if (_playSFXOnHide) PlaySound(_sfxType, AudioId::TransitionClose, AudioId::FullScreenClose);
}

void UIRoot::DidFinishShow() {
    _isShowing = false;
    _onItsWay.reset();
    // Emptied before it runs, so the callback may start another showing with a new callback that
    // is not wiped afterwards.
    if (const auto callback = std::exchange(_onShowCompleteCallback, nullptr)) callback();
}

void UIRoot::DidFinishHide() {
    _isHiding = false;
    if (const auto callback = std::exchange(_onHideCompleteCallback, nullptr)) callback();
}

void UIRoot::HideAndUnload() {
    // This takes the root's whole group, not just this screen.
    HideUI([this] { UnloadToLastMarked(); });
}

}  // namespace Quillbyte
