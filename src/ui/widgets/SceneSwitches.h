#pragma once

#include "engine/ui/Canvas.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Deactivates its object a while after each activation.
class DisableByTime : public Component {
public:
    void Disable() { Owner()->SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }

    float _timeToTake = 1;

    REFLECT(DisableByTime, Component, _timeToTake, Disable);
};

/// Lets its object wake and start with the scene, then deactivates it.
class ToggleGameObject : public Component {
    void Start() override { Owner()->SetActive(false); }

    REFLECT(ToggleGameObject, Component);
};

/// Sorts a canvas just over or under one of the tutorial's layers.
class TutorialFadeCanvas : public Component {
    void Start() override;

    Ref<Canvas> _canvas;  ///< By default the object's own.
    int _sortingLayer = 0;
    int _sortingLayerOffset = 0;

    REFLECT(TutorialFadeCanvas, Component, _canvas, _sortingLayer, _sortingLayerOffset);
};

}  // namespace Fizzwick2
