#include "guidance/tutorial/display/TutorialDisplay.h"

#include "guidance/tutorial/TutorialMaterialSwitcher.h"

namespace Fizzwick2 {

namespace {

/// How much of `kept` the rectangle covers.
float Hidden(const Rect& cover, std::span<const Rect> kept) {
    float hidden = 0;
    for (const Rect& rect : kept) {
        const Rect overlap = rect.Intersection(cover);
        if (!overlap.IsEmpty()) hidden += overlap.Width() * overlap.Height();
    }
    return hidden;
}

/// Of `wanted` and the points of a grid over `area`, the one where `hidden` is least; of several, the nearest to
/// `wanted`.
template <class HiddenAt>
Vec2 LeastHiding(const Rect& area, Vec2 wanted, const HiddenAt& hiddenAt) {
    constexpr int Steps = 16;
    Vec2 best = wanted;
    std::pair bestScore{hiddenAt(wanted), 0.0f};
    for (int column = 0; column <= Steps; ++column) {
        for (int row = 0; row <= Steps; ++row) {
            const Vec2 place = area.min + area.Size() * Vec2(float(column), float(row)) / float(Steps);
            const std::pair score{hiddenAt(place), glm::distance(place, wanted)};
            if (score < bestScore) std::tie(best, bestScore) = std::pair{place, score};
        }
    }
    return best;
}

}  // namespace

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

Rect TutorialDialogue::Extent() const {
    Rect extent{{0, 0}, {0, 0}};
    for (const Ref<GameObject>& part : Owner()->Children()) {
        const Vec2 at = part->LocalPosition();
        extent = extent.Union({part->LocalRect().min + at, part->LocalRect().max + at});
    }
    return extent;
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
    _writtenGuidePlace = step.bubble.position;
    SetHand(step.hand, dynamicPosition);
}

void TutorialDisplay::Hide() {
    SetData({}, {0, 0});
}

void TutorialDisplay::SetHand(const TutorialHandData& hand, Vec2 dynamicPosition) {
    _hand->SetActive(false);
    _spotPending = nullptr;
    _gestureAtFocus = hand.show && hand.followsFocus ? std::optional(hand.gesture) : std::nullopt;
    if (!hand.show || hand.followsFocus) return;

    _hand->SetGesture(hand.gesture);
    const Vec2 fixed = hand.over.empty() ? Owner()->TransformPoint(hand.position) : ItemNamed(hand.over)->Position();
    const Vec2 position(hand.useDynamicXPos ? dynamicPosition.x : fixed.x,
                        hand.useDynamicYPos ? dynamicPosition.y : fixed.y);
    const Vec2 target = hand.onto.empty() ? Owner()->TransformPoint(hand.dragTarget) : ItemNamed(hand.onto)->Position();
    _hand->SetPosition(position, target);
    _hand->SetActive(true);
    // A drag goes from the middle of one piece to the middle of the other; a tap or a pointer finds its spot once the
    // hand has been laid out.
    const bool isDynamic = hand.useDynamicXPos || hand.useDynamicYPos;
    const bool drags = hand.gesture == TutorialHandGesture::TapAndHold;
    _spotPending = hand.over.empty() || isDynamic || drags ? nullptr : ItemNamed(hand.over);
}

void TutorialDisplay::SpotHandOnItem() {
    if (!_hand->IsLaidOut()) return;
    const Spot spot = SpotOn(std::exchange(_spotPending, nullptr));
    _hand->SetPosition(spot.position, spot.position, spot.fromAbove);
}

/// What the step needs in sight may be on a screen that is still opening, or in a list that moves.
void TutorialDisplay::LateUpdate() {
    if (_gestureAtFocus) FollowFocus();
    if (_spotPending) SpotHandOnItem();
    PlaceGuide();
}

void TutorialDisplay::FollowFocus() {
    const std::vector<Rect> lit = TutorialMaterialSwitcher::LitAreas();
    if (lit.empty()) return _hand->SetActive(false);
    _hand->SetGesture(*_gestureAtFocus);
    const Spot spot = SpotOn(lit.back(), lit.back().Center());
    _hand->SetPosition(spot.position, spot.position, spot.fromAbove);
    _hand->SetActive(true);
}

/// A tapping hand presses as near the middle as it can without hiding the target's name; a pointing hand touches the
/// target from outside, hiding none of it.
TutorialDisplay::Spot TutorialDisplay::SpotOn(const Rect& target, Vec2 middle) const {
    std::vector<Rect> kept = TutorialKeepClear::Areas(std::span(&target, 1));
    constexpr float Rim = 0.1f;  // A finger on the target's very edge still touches it.
    const Rect reach{target.min + target.Size() * Rim, target.max - target.Size() * Rim};
    if (_hand->Gesture() == TutorialHandGesture::Pointing) kept.push_back(reach);
    // From below if it can, as a hand on a screen reaches in; from above if only that hides nothing.
    const auto spotFrom = [&](bool fromAbove) {
        const auto hiddenAt = [&](Vec2 spot) { return Hidden(_hand->CoverAt(spot, fromAbove), kept); };
        const Vec2 spot = LeastHiding(reach, middle, hiddenAt);
        return std::pair{Spot{spot, fromAbove}, hiddenAt(spot)};
    };
    const bool usual = _hand->ReachesFromAbove(middle);
    const auto [spot, hidden] = spotFrom(usual);
    const auto [other, otherHidden] = spotFrom(!usual);
    return otherHidden < hidden ? other : spot;
}

void TutorialDisplay::PlaceGuide() {
    const Ref<GameObject> guide = _dialogue->Owner();
    if (!guide->IsActiveSelf()) return;
    const std::vector<Rect> kept = KeptClear();
    const Rect extent = _dialogue->Extent();
    const auto hiddenAt = [&](Vec2 place) { return Hidden({extent.min + place, extent.max + place}, kept); };
    if (hiddenAt(guide->LocalPosition()) <= 0) return;  // She stays put while she hides nothing.

    constexpr float Border = 8;
    const Rect room{Owner()->LocalRect().min - extent.min + Border, Owner()->LocalRect().max - extent.max - Border};
    guide->SetLocalPosition(LeastHiding(room, _writtenGuidePlace, hiddenAt));
}

std::vector<Rect> TutorialDisplay::KeptClear() const {
    std::vector<Rect> kept = _fade->LitAreas();
    std::ranges::copy(TutorialKeepClear::Areas(kept), std::back_inserter(kept));
    if (_hand->Owner()->IsActiveInHierarchy()) std::ranges::copy(_hand->Reach(), std::back_inserter(kept));
    const Affine toLocal = Owner()->LocalToWorld().Inverse();
    for (Rect& rect : kept) rect = toLocal.Bounds(rect);
    return kept;
}

TutorialDisplay::Spot TutorialDisplay::SpotOn(Ref<GameObject> item) const {
    return SpotOn(item->WorldRect(), item->Position());
}

Ref<GameObject> TutorialDisplay::ItemNamed(const std::string& fadeItem) const {
    const Ref<TutorialFadeItem> item = _fade->FindItem(fadeItem);
    if (!item) throw std::runtime_error("The tutorial has no fade item " + fadeItem);
    return item->Owner();
}

}  // namespace Fizzwick2
