#pragma once

#include "engine/ui/Image.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Slides a tiled picture along without end. It stands still after each activation until it is started.
class ScrollingPatternBackground : public Component {
public:
    Ref<Image> Target() const { return _target; }
    /// In tiles a second.
    void StartScroll(Vec2 scrollVector) { RestartRoutine(_scrollRoutine, Scroll(scrollVector)); }
    void StopScroll() { _scrollRoutine.Stop(); }

private:
    void OnEnable() override { _target->GetMaterial().offset = {0, 0}; }
    void OnDisable() override { StopScroll(); }
    Routine Scroll(Vec2 scrollVector);

    Ref<Image> _target;
    RoutineHandle _scrollRoutine;

    REFLECT(ScrollingPatternBackground, Component, _target);
};

/// Lets a screen swap the pattern behind something.
class PatternedBackground : public Component {
public:
    Ref<Image> Background() const { return _background; }

private:
    Ref<Image> _background;

    REFLECT(PatternedBackground, Component, _background);
};

}  // namespace Fizzwick2
