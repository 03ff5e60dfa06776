#include "guidance/tutorial/display/TutorialDisplay.h"

#include "guidance/tutorial/TutorialMaterialSwitcher.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(TutorialDialogue);
REGISTER_COMPONENT(TutorialDisplay);

void TutorialDialogue::ShowBubble(const TutorialBubbleData& data) {
    Owner()->SetActive(false);  // Each new bubble pops up afresh.
    if (!data.show) return;
    Owner()->SetLocalPosition(data.position);
    Owner()->SetActive(true);
    _text->SetTerm(data.textID.path);
    _ellipsesIndicator->SetActive(data.style == OverlayBubbleStyle::Ellipses);
    _arrowIndicator->SetActive(data.style == OverlayBubbleStyle::Caret);
    SetExpression(data.expression);
}

void TutorialDialogue::SetExpression(OverlayCharacterExpression expression) {
    constexpr std::string_view Animations[] = {"explain1", "explain2", "amaze", "celebrate", "shock", "wary"};
    if (_character) _character->SetAnimation(Animations[static_cast<int>(expression)], true);
}

void TutorialDisplay::SetData(const TutorialData& step, Vec2 dynamicPosition) {
    if (const Ref<TutorialFadeItem> item = _fade->FindItem("dynamic")) item->Owner()->SetPosition(dynamicPosition);
    _tapCatcher->SetActive(step.bubble.show && step.bubble.style == OverlayBubbleStyle::Caret);
    _fade->SetFade(step.fade);
    _dialogue->ShowBubble(step.bubble);
    SetHand(step.hand, dynamicPosition);
}

void TutorialDisplay::Hide() {
    SetData({}, {0, 0});
}

void TutorialDisplay::SetHand(const TutorialHandData& hand, Vec2 dynamicPosition) {
    _hand->SetActive(false);
    _gestureAtFocus = hand.show && hand.followsFocus ? std::optional(hand.gesture) : std::nullopt;
    if (!hand.show || hand.followsFocus) return;

    const Vec2 fixed = hand.over.empty() ? Owner()->TransformPoint(hand.position) : MiddleOf(hand.over);
    const Vec2 position(hand.useDynamicXPos ? dynamicPosition.x : fixed.x,
                        hand.useDynamicYPos ? dynamicPosition.y : fixed.y);
    _hand->SetPosition(position, hand.onto.empty() ? Owner()->TransformPoint(hand.dragTarget) : MiddleOf(hand.onto));
    _hand->SetGesture(hand.gesture);
    _hand->SetActive(true);
}

/// A focus target may be on a screen that is still opening, or in a list that moves.
void TutorialDisplay::LateUpdate() {
    if (!_gestureAtFocus) return;
    const std::vector<Rect> lit = TutorialMaterialSwitcher::LitAreas();
    if (lit.empty()) return _hand->SetActive(false);
    _hand->SetPosition(lit.back().Center(), lit.back().Center());
    _hand->SetGesture(*_gestureAtFocus);
    _hand->SetActive(true);
}

Vec2 TutorialDisplay::MiddleOf(const std::string& fadeItem) const {
    const Ref<TutorialFadeItem> item = _fade->FindItem(fadeItem);
    if (!item) throw std::runtime_error("The tutorial has no fade item " + fadeItem);
    return item->Owner()->Position();
}

}  // namespace Fizzwick2
