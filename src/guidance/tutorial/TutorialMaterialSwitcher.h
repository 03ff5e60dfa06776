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

/// Marks what a tutorial's guide must leave in sight while its object shows: a screen's title, a counter.
class TutorialKeepClear : public Component {
public:
    /// In the world; of the marks kept clear only where lit, those inside one of `lit`.
    static std::vector<Rect> Areas(std::span<const Rect> lit);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _whereLit = false;  ///< For what names a thing that a step may light, such as a card's name.

    REFLECT(TutorialKeepClear, Component, _whereLit);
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
