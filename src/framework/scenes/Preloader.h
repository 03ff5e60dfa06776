#pragma once

#include "engine/animation/Animator.h"
#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/SceneRoot.h"

namespace Quillbyte {

/// The loading screen, kept for the whole run. Its animator has the triggers "Show" and "Hide", and both clips end
/// with the event AnimationDone.
class Preloader : public SceneRoot, public ISequenceWindow {
public:
    /// These resolve when the animation has ended, or on the next frame if there is nothing to animate.
    virtual Promise ShowPreloaderPromise();
    virtual Promise HidePreloaderPromise();
    void AnimationDone();

    bool TryCloseWindow() override { return true; }

protected:
    Routine InitializeRoutine() override;
    /// Called whenever a show or a hide is about to resolve.
    virtual void OnPreloaderShown() {}

    Ref<Animator> _animator;

private:
    Promise Animate(bool show);
    void Finish(Deferred animation);

    Deferred _animationDeferred;
    bool _shown = false;

    REFLECT(Preloader, SceneRoot, _animator, AnimationDone);
};

}  // namespace Quillbyte
