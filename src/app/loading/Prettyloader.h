#pragma once

#include "app/loading/LoadingDisplay.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "framework/scenes/SceneRoot.h"

namespace Fizzwick2 {

/// The title picture with a progress bar, shown at start-up. Hiding takes only the bar away: the picture stays as
/// the main menu's background until the map or a level is loaded.
class Prettyloader : public SceneRoot {
public:
    /// These resolve when their animations end, with the two events below.
    Promise Show();
    Promise Hide();
    void PrettyloaderDidShow() { std::exchange(_showDeferred, {}).Resolve(); }
    void PrettyloaderDidHide() { std::exchange(_hideDeferred, {}).Resolve(); }

    void SetProgressCount(int value) { _display->SetProgressCount(value); }
    void SetCameraCanvas(Ref<Camera> camera) { _canvasRoot->SetWorldCamera(camera); }

protected:
    Routine InitializeRoutine() override;
    void InitializeCanvas() override;

private:
    Ref<LoadingDisplay> _display;
    Ref<Animator> _animator;
    Ref<Canvas> _canvasRoot;
    Deferred _showDeferred;
    Deferred _hideDeferred;

    REFLECT(Prettyloader, SceneRoot, _display, _animator, _canvasRoot, PrettyloaderDidShow, PrettyloaderDidHide);
};

}  // namespace Fizzwick2
