/*
 * Each show or hide request gets a fresh deferred, which the clip's end event or a delayed
 * callback then settles through Finish.
 */
#include "framework/scenes/Preloader.h"

#include "framework/QuillManager.h"
#include "framework/motion/Actions.h"

namespace Quillbyte {

REGISTER_COMPONENT(Preloader);

Routine Preloader::InitializeRoutine() {
    InitializeCanvas();
    co_await NextFrame();
    QuillManager::RegisterPreloaderRoot(*this);
    co_await NextFrame();
}

Promise Preloader::ShowPreloaderPromise() {
    return Animate(true);
}

Promise Preloader::HidePreloaderPromise() {
    return Animate(false);
}

Promise Preloader::Animate(bool show) {
    const Deferred done = _animationDeferred = Deferred();
    // Asking for the present state fires no trigger, so no clip would report its end. The callback
    // holds its own copy of the deferred, even if a later call replaces the field.
    if (std::exchange(_shown, show) != show) {
        _animator->SetTrigger(show ? "Show" : "Hide");
    } else {
        StartRoutine(DelayedCallback([this, done] { Finish(done); }));
    }
    return done;
}

void Preloader::AnimationDone() {
    Finish(_animationDeferred);
}

void Preloader::Finish(Deferred animation) {
    OnPreloaderShown();
    animation.Resolve();
}

}  // namespace Quillbyte
