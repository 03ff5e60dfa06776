#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/ui/Image.h"
#include "framework/Prelude.h"
#include "framework/scenes/ISequenceWindow.h"

namespace Fizzwick2 {

/// Covers the screen and swallows the back key from ShowAdSpinner to HideAdSpinner. It counts real time, since videos
/// are offered over a paused level.
class FW2AdSpinner : public Component, public ISequenceWindow {
public:
    bool TryCloseWindow() override { return true; }

private:
    void Start() override;
    void ShowSpinner();
    void HideSpinner();
    Routine Spin();
    Routine FadeOverlay(Color from, Color to, float seconds);

    Ref<GameObject> _canvasObj;
    Ref<Skeleton> _graphic;
    Ref<Image> _blackOverlay;
    bool _isWanted = false;
    RoutineHandle _spinning;

    REFLECT(FW2AdSpinner, Component, _canvasObj, _graphic, _blackOverlay);
};

}  // namespace Fizzwick2
