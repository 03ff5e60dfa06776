#pragma once

#include <vector>

#include "framework/SignalComponent.h"
#include "guidance/tutorial/TutorialTypes.h"

namespace Fizzwick2 {

/// Marks a part of a screen or of the map as something that a tutorial step can light. While a step's focus is its
/// category, the fade leaves its object's rectangle clear and the hand can point at it.
class TutorialMaterialSwitcher : public SignalComponent {
public:
    void SetCategory(UIFocusTarget category) { _targetCategory = category; }

    /// In the world: the rectangles of the enabled ones that the current step lights.
    static std::vector<Rect> LitAreas();

private:
    void OnEnable() override;
    void OnDisable() override;

    UIFocusTarget _targetCategory = UIFocusTarget::None;
    bool _alwaysLit = false;  ///< For a cutout that its screen activates for one step.

    REFLECT(TutorialMaterialSwitcher, SignalComponent, _targetCategory, _alwaysLit);
};

/// Lets a tutorial hold the scroll view on the same object still.
class TutorialScroller : public SignalComponent {
public:
    void SetScrollerEnabled(bool enabled);

    /// Holds for scroll views that are made later too.
    static void SetAllEnabled(bool enabled);

private:
    void Start() override;

    bool _scrollerEnabled = true;
    bool _verticalWasEnabled = false;
    bool _horizontalWasEnabled = false;

    REFLECT(TutorialScroller, SignalComponent);
};

}  // namespace Fizzwick2
