#pragma once

#include <array>
#include <span>

#include "engine/animation/Skeleton.h"
#include "engine/ui/Label.h"
#include "guidance/tutorial/display/TutorialFade.h"
#include "guidance/tutorial/display/TutorialHand.h"

namespace Fizzwick2 {

/// The guide and her speech bubble.
/// How the guide stands: as laid out, or with a narrower and taller bubble, for a screen crowded with words.
enum class GuidePose { Wide, Narrow };
/// Where her portrait stands by her bubble: before its near end, as laid out, or where only that leaves a crowded
/// screen in sight, beyond its far end, or below or above either end.
enum class PortraitSide { Before, Beyond, BelowNearEnd, BelowFarEnd, AboveNearEnd, AboveFarEnd };
inline constexpr std::array PortraitSides{PortraitSide::Before,       PortraitSide::Beyond,
                                          PortraitSide::BelowNearEnd, PortraitSide::BelowFarEnd,
                                          PortraitSide::AboveNearEnd, PortraitSide::AboveFarEnd};

class TutorialDialogue : public Component {
public:
    /// At `place`, in her parent's units.
    void ShowBubble(const TutorialBubbleData& data, Vec2 place);
    /// What the guide and her bubble cover in `pose` with her portrait at `side`, part by part, about her own place, in
    /// her parent's units.
    std::vector<Rect> Parts(GuidePose pose, PortraitSide side) const;
    GuidePose Pose() const { return _pose; }
    PortraitSide Side() const { return _side; }
    void Arrange(GuidePose pose, PortraitSide side);

private:
    void SetExpression(OverlayCharacterExpression expression);
    Ref<GameObject> Bubble() const { return _text->Owner()->Parent(); }
    /// About her place.
    Rect BubbleIn(GuidePose pose) const;
    /// Where the middle of her portrait stands, about her place.
    Vec2 PortraitAt(GuidePose pose, PortraitSide side) const;

    GuidePose _pose = GuidePose::Wide;
    PortraitSide _side = PortraitSide::Before;
    struct LaidOut {
        Rect bubble;
        Vec2 portrait;
        Vec2 words;  ///< Off the bubble's middle, away from the portrait.
    };
    /// Where the bubble, the portrait and the words were laid out, as they first show.
    const LaidOut& Layout() const;
    mutable std::optional<LaidOut> _laidOut;

    Ref<Label> _text;
    Ref<GameObject> _ellipsesIndicator;
    Ref<GameObject> _arrowIndicator;
    Ref<GameObject> _portrait;
    Ref<Skeleton> _character;  ///< May be absent.

    REFLECT(TutorialDialogue, Component, _text, _ellipsesIndicator, _arrowIndicator, _portrait, _character);
};

/// Shows a step: the fade, the bubble and the hand.
class TutorialDisplay : public Component {
public:
    /// `dynamicPosition` is in the world.
    void SetData(const TutorialData& step, Vec2 dynamicPosition);
    void AddExtraFade(std::string_view category) { _fade->SetExtraFade(category); }
    void Hide();

    /// What the guide and the hand leave in sight.
    struct Kept {
        std::vector<Rect> named;   ///< What the step lights or points at, the hand, and their words.
        std::vector<Rect> words;   ///< Every other word and figure of what is open, and the marks kept clear.
        std::vector<Rect> badges;  ///< Those of the words that are badges, which the hand keeps off before all.
        std::vector<Rect> faces;   ///< The faces of the buttons, which the guide keeps off after the words.
    };

    Ref<TutorialHand> Hand() const { return _hand; }
    Ref<TutorialFade> Fade() const { return _fade; }

private:
    void LateUpdate() override;
    void SetHand(const TutorialHandData& hand, Vec2 dynamicPosition);
    void FollowFocus();
    void SpotHandOnItem();
    void PlaceGuide();
    /// In the display's units.
    Kept KeptClear() const;
    /// From the engine's pixels to the display's units.
    Affine ScreenToLocal() const;
    /// In the world: where the hand's finger goes.
    struct Spot {
        Vec2 position;
        std::optional<HandReach> reach;  ///< Unless the screen's height decides.
    };
    /// On `target`, as near `middle` as it may.
    Spot SpotOn(const Rect& target, Vec2 middle) const;
    Spot SpotOn(Ref<GameObject> item) const;
    Ref<GameObject> ItemNamed(const std::string& fadeItem) const;

    Ref<TutorialDialogue> _dialogue;
    Ref<TutorialFade> _fade;
    Ref<TutorialHand> _hand;
    /// Covers the screen while a tap only dismisses the bubble, and is what such a tap presses on the results.
    Ref<GameObject> _tapCatcher;

    std::optional<TutorialHandGesture> _gestureAtFocus;
    Ref<GameObject> _spotItem;        ///< The fade item that the hand finds its spot on.
    std::optional<Vec2> _guidePlace;  ///< Where the guide stands while a lesson goes on, in the display's units.

    REFLECT(TutorialDisplay, Component, _dialogue, _fade, _hand, _tapCatcher);
};

/// The guide's search, for whatever else keeps off a screen's words as she does. All in one frame's units: where a
/// thing that covers `extent` about its place may stand within `room`, hiding as few of `words` and as little of each
/// as it can: `wanted` while it hides none there, else the nearest such place.
Vec2 PlaceHidingLeast(const Rect& extent, const Rect& room, Vec2 wanted, std::span<const Rect> words);

}  // namespace Fizzwick2
