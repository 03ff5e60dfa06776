#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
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
    /// In the world: the entries of lists that hold what the current step lights, such as the quest whose claim
    /// button it lights, which the step talks about as well.
    static std::vector<Rect> LitEntries();

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The enabled ones that the current step lights.
    static std::vector<const TutorialMaterialSwitcher*> Lit();

    UIFocusTarget _targetCategory = UIFocusTarget::None;
    bool _alwaysLit = false;  ///< For a cutout that its screen activates for one step.

    REFLECT(TutorialMaterialSwitcher, SignalComponent, _targetCategory, _alwaysLit);
};

/// Marks what a tutorial's guide must leave in sight while its object shows, beyond the words that every screen keeps
/// clear: a picture that the player counts or reads, such as the results' tally, a star or a badge.
class TutorialKeepClear : public Component {
public:
    /// In the world: the marks kept clear only where lit, inside one of `lit`.
    static std::vector<Rect> Areas(std::span<const Rect> lit);
    /// In the engine's pixels: every word and figure that shows on what is open, the icon beside each figure, and
    /// every picture marked to be kept clear. What `lesson` draws is not open, and sees through to what is; what lies
    /// under another screen is not open. Nor is what `besides` draws, if given: one that asks for the rest.
    static std::vector<Rect> ScreenWords(const Canvas& lesson, const Canvas* besides = nullptr);
    /// In the engine's pixels: the faces of the buttons that show on what is open, such as the map's or a window's
    /// Continue, which the guide keeps clear after the words; a card in a list, or a panel, is a picture as any other.
    static std::vector<Rect> Faces(const Canvas& lesson);
    /// In the engine's pixels: of the words, the badges, which not even the hand that presses their button may cover.
    static std::vector<Rect> Badges(const Canvas& lesson);
    /// In the engine's pixels: of the words, those that every step over them talks of, such as the results' stars,
    /// which the guide keeps off as off what a step lights.
    static std::vector<Rect> TalkedOf(const Canvas& lesson);
    /// Whether another screen than the element's own lies over its middle, passing over what `lesson` draws: one that
    /// takes a touch there and is drawn after it.
    static bool IsUnderAScreen(const CanvasElement& element, const Canvas& lesson);
    /// Likewise for an object that shows at `shown`, in the engine's pixels, by a picture or by its place alone.
    static bool IsUnderAScreen(Ref<GameObject> object, const Rect& shown, const Canvas& lesson);

private:
    void OnEnable() override;
    void OnDisable() override;
    enum class Kind { Any, Badge, TalkedOf };
    /// In the engine's pixels: the marked pictures of `kind` that show on what is open.
    static std::vector<Rect> Pictures(const Canvas& lesson, Kind kind, const Canvas* besides = nullptr);

    bool _whereLit = false;  ///< For what names a thing that a step may light, such as a card's name.
    bool _badge = false;     ///< For the count on the corner of a button.
    bool _talkedOf = false;  ///< For what every step over it talks of.

    REFLECT(TutorialKeepClear, Component, _whereLit, _badge, _talkedOf);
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
