#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Animator.h"
#include "framework/SignalComponent.h"
#include "framework/scenes/ISequenceWindow.h"

namespace Fizzwick2 {

/// A panel or popup that shows and hides through its animator's "Visible", or at once if it has no animator.
/// The animations end by calling DidFinishShow and DidFinishHide. One that shows for a screen that takes the back
/// key counts as on its way while it shows, so that a back key meanwhile is swallowed.
class BaseFrame : public BaseDisposable {
public:
    using Callback = std::function<void()>;

    virtual void Show(Callback onShown = {});
    virtual void AnimatedHide(Callback onHidden = {});
    /// At once, and without any callback.
    virtual void Hide();
    virtual void DidPressBack() {}

    virtual void DidFinishShow();
    void DidFinishHide() { FinishHide(true); }

    bool IsShowing() const { return _isShowing; }
    bool IsHiding() const { return _isHiding; }

protected:
    void OnEnable() override;
    void OnDisable() override { _onItsWay.reset(); }
    virtual void FinishHide(bool deactivate);

    Ref<Animator> FrameAnimator() const { return _frameAnimator; }

private:
    bool _useFrameAnimator = true;  ///< Takes the object's own animator when none is given.
    bool _playSFXOnShow = true;
    bool _playSFXOnHide = true;
    Ref<Animator> _frameAnimator;

    Callback _onHideCompleteCallback;
    Callback _onShowCompleteCallback;
    bool _isHiding = false;
    bool _isShowing = false;
    std::shared_ptr<const void> _onItsWay;  ///< Held from the start of the showing to its end.

    REFLECT(BaseFrame, BaseDisposable, _useFrameAnimator, _playSFXOnShow, _playSFXOnHide, _frameAnimator, Show,
            AnimatedHide, Hide, DidPressBack, DidFinishShow, DidFinishHide);
};

/// A frame that the back key closes, by its No or Back, or else its Close, if it shows one. However it comes to be
/// hidden, it stops taking the key.
class SequenceFrame : public BaseFrame, public ISequenceWindow {
public:
    /// Presses the frame's answer to the back key, or else back, unless it is in the middle of showing or hiding. The
    /// key is swallowed either way.
    bool TryCloseWindow() override;

protected:
    /// Makes this the newest window on the back-key list.
    void TakeBackKey();
    void ReleaseBackKey();

    void OnDisable() override {
        BaseFrame::OnDisable();
        ReleaseBackKey();
    }

    REFLECT(SequenceFrame, BaseFrame);
};

}  // namespace Fizzwick2
