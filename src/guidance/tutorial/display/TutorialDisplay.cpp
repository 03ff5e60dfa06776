#include "guidance/tutorial/display/TutorialDisplay.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClearPlace.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"

namespace Fizzwick2 {

namespace {

/// What the guide or the hand would hide of a step's screen.
struct Cover {
    int badges = 0;       ///< How many badges it touches.
    int namedParts = 0;   ///< How many of the things that the step lights, points at or names it touches.
    float named = 0;      ///< How much of them it hides.
    int words = 0;        ///< How many of the screen's other words and figures it touches.
    float share = 0;      ///< How much of them it hides, each as a share of itself.
    int faces = 0;        ///< How many faces of buttons it touches.
    float faceShare = 0;  ///< How much of them it hides, each as a share of itself.

    bool IsClear() const { return badges == 0 && namedParts == 0 && words == 0 && faces == 0; }
    /// Worst first for the guide: what is lit is never to be hidden, and of it as little as she may; then the words,
    /// and then the faces of buttons.
    auto ForGuide() const { return std::tuple(named, words, share, faces, faceShare); }
    /// Worst first for the hand, which touches no badge where it can help it, the words of what it presses as few as
    /// it may, and then the others.
    auto ForHand() const { return std::tuple(badges, namedParts, words, named, share); }
};

constexpr float Slack = 2;  // A rim's shadow touching a word hides nothing of it.

Cover CoverOf(std::span<const Rect> parts, const TutorialDisplay::Kept& kept) {
    const auto touches = [&](const Rect& overlap) { return overlap.Width() > Slack && overlap.Height() > Slack; };
    Cover result;
    for (const Rect& badge : kept.badges) {
        result.badges +=
            std::ranges::any_of(parts, [&](const Rect& cover) { return touches(badge.Intersection(cover)); });
    }
    for (const Rect& part : kept.named) {
        bool touched = false;
        for (const Rect& cover : parts) {
            const Rect overlap = part.Intersection(cover);
            if (overlap.IsEmpty()) continue;
            result.named += overlap.Width() * overlap.Height();
            touched = touched || touches(overlap);
        }
        result.namedParts += touched;
    }
    const auto count = [&](const std::vector<Rect>& seen, int& touchedCount, float& share) {
        for (const Rect& each : seen) {
            bool touched = false;
            for (const Rect& cover : parts) {
                const Rect overlap = each.Intersection(cover);
                if (!touches(overlap)) continue;
                touched = true;
                share += overlap.Width() * overlap.Height() / (each.Width() * each.Height());
            }
            touchedCount += touched;
        }
    };
    count(kept.words, result.words, result.share);
    count(kept.faces, result.faces, result.faceShare);
    return result;
}

Cover CoverOf(const Rect& cover, const TutorialDisplay::Kept& kept) {
    return CoverOf(std::span(&cover, 1), kept);
}

/// How far apart the two rectangles are; 0 where they meet.
float Gap(const Rect& one, const Rect& other) {
    return glm::length(glm::max(glm::max(one.min - other.max, other.min - one.max), Vec2(0)));
}

/// Of `wanted` and the points of a grid over `area`, the one where `scoreAt` is least; of several, the nearest to
/// `wanted`.
template <class ScoreAt>
Vec2 LeastHiding(const Rect& area, Vec2 wanted, const ScoreAt& scoreAt) {
    constexpr int Steps = 16;
    Vec2 best = wanted;
    std::pair bestScore{scoreAt(wanted), 0.0f};
    for (int column = 0; column <= Steps; ++column) {
        for (int row = 0; row <= Steps; ++row) {
            const Vec2 place = area.min + area.Size() * Vec2(float(column), float(row)) / float(Steps);
            const std::pair score{scoreAt(place), glm::distance(place, wanted)};
            if (score < bestScore) std::tie(best, bestScore) = std::pair{place, score};
        }
    }
    return best;
}

}  // namespace

REGISTER_COMPONENT(TutorialDialogue);
REGISTER_COMPONENT(TutorialDisplay);

Vec2 PlaceHidingLeast(const Rect& extent, const Rect& room, Vec2 wanted, std::span<const Rect> words) {
    const TutorialDisplay::Kept kept{.words = {words.begin(), words.end()}};
    const auto coverAt = [&](Vec2 spot) { return CoverOf({extent.min + spot, extent.max + spot}, kept); };
    if (coverAt(wanted).IsClear()) return wanted;
    return LeastHiding(room, wanted, [&](Vec2 spot) { return coverAt(spot).ForGuide(); });
}

void TutorialDialogue::ShowBubble(const TutorialBubbleData& data, Vec2 place) {
    Owner()->SetActive(false);  // Each new bubble pops up afresh.
    if (!data.show) return;
    Owner()->SetLocalPosition(place);
    Owner()->SetActive(true);
    _text->SetTerm(data.textID.path);
    _ellipsesIndicator->SetActive(data.style == OverlayBubbleStyle::Ellipses);
    _arrowIndicator->SetActive(data.style == OverlayBubbleStyle::Caret);
    SetExpression(data.expression);
}

const TutorialDialogue::LaidOut& TutorialDialogue::Layout() const {
    if (!_laidOut)
        _laidOut = LaidOut{Rect::Around(Bubble()->LocalPosition(), Bubble()->Size()), _portrait->LocalPosition(),
                           _text->Owner()->AnchoredPosition()};
    return *_laidOut;
}

Rect TutorialDialogue::BubbleIn(GuidePose pose) const {
    const Rect& laidOut = Layout().bubble;
    if (pose == GuidePose::Wide) return laidOut;
    const Vec2 narrowBy{0.68f, 1.5f};  // As much room for the words, in a shape that fits between more of them.
    const Vec2 size = laidOut.Size() * narrowBy;
    // Its near end stays by her portrait.
    const Vec2 nearEnd{laidOut.min.x, laidOut.Center().y - size.y / 2};
    return {nearEnd, nearEnd + size};
}

/// Before the near end she stands as laid out, over the room that the bubble leaves there. Elsewhere she overlaps only
/// its rim, clear of its words and its caret; below it, her head, which rises out of the portrait, is what does.
Vec2 TutorialDialogue::PortraitAt(GuidePose pose, PortraitSide side) const {
    constexpr float Rim = 20, HeadRise = 30;
    const Rect bubble = BubbleIn(pose);
    const Vec2 half = _portrait->LocalRect().Size() / 2.0f;
    const Rect& laidOut = Layout().bubble;
    const Vec2 before = Layout().portrait - Vec2(laidOut.min.x, laidOut.Center().y);
    const float nearEnd = bubble.min.x + half.x - Rim, farEnd = bubble.max.x - half.x + Rim;
    const float below = bubble.min.y - half.y - HeadRise + Rim, above = bubble.max.y + half.y - Rim;
    switch (side) {
        case PortraitSide::Before: return {bubble.min.x + before.x, bubble.Center().y + before.y};
        case PortraitSide::Beyond: return {bubble.max.x + half.x - Rim, bubble.Center().y + before.y};
        case PortraitSide::BelowNearEnd: return {nearEnd, below};
        case PortraitSide::BelowFarEnd: return {farEnd, below};
        case PortraitSide::AboveNearEnd: return {nearEnd, above};
        case PortraitSide::AboveFarEnd: return {farEnd, above};
    }
    return Layout().portrait;
}

void TutorialDialogue::Arrange(GuidePose pose, PortraitSide side) {
    if (pose == _pose && side == _side) return;
    const Rect bubble = BubbleIn(pose);
    _portrait->SetLocalPosition(PortraitAt(pose, side));
    // The words keep the room beside them on the portrait's side, or stand in the middle where it is below or above.
    const Vec2 words = Layout().words;
    const float across = side == PortraitSide::Before ? words.x : side == PortraitSide::Beyond ? -words.x : 0;
    _text->Owner()->SetAnchoredPosition({across, words.y});
    Bubble()->SetSize(bubble.Size());
    Bubble()->SetLocalPosition(bubble.Center());
    _pose = pose;
    _side = side;
}

std::vector<Rect> TutorialDialogue::Parts(GuidePose pose, PortraitSide side) const {
    const Vec2 at = PortraitAt(pose, side);
    return {BubbleIn(pose), {_portrait->LocalRect().min + at, _portrait->LocalRect().max + at}};
}

void TutorialDialogue::SetExpression(OverlayCharacterExpression expression) {
    constexpr std::string_view Animations[] = {"explain1", "explain2", "amaze", "celebrate", "shock", "wary"};
    if (_character) _character->SetAnimation(Animations[static_cast<int>(expression)], true);
}

void TutorialDisplay::SetData(const TutorialData& step, Vec2 dynamicPosition) {
    if (const Ref<TutorialFadeItem> item = _fade->FindItem("dynamic")) item->Owner()->SetPosition(dynamicPosition);
    _tapCatcher->SetActive(step.bubble.show && step.bubble.style == OverlayBubbleStyle::Caret);
    _fade->SetFade(step.fade);
    // From one step to the next she stays where she was, unless she must move.
    _dialogue->ShowBubble(step.bubble, _guidePlace.value_or(step.bubble.position));
    SetHand(step.hand, dynamicPosition);
}

void TutorialDisplay::Hide() {
    SetData({}, {0, 0});
    _guidePlace.reset();
    _dialogue->Arrange(GuidePose::Wide, PortraitSide::Before);
}

void TutorialDisplay::SetHand(const TutorialHandData& hand, Vec2 dynamicPosition) {
    _hand->SetActive(false);
    _spotItem = nullptr;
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
    // hand has been laid out, and again as the screen under it moves.
    const bool isDynamic = hand.useDynamicXPos || hand.useDynamicYPos;
    const bool drags = hand.gesture == TutorialHandGesture::TapAndHold;
    _spotItem = hand.over.empty() || isDynamic || drags ? nullptr : ItemNamed(hand.over);
}

void TutorialDisplay::SpotHandOnItem() {
    if (!_hand->IsLaidOut()) return;
    const Spot spot = SpotOn(_spotItem);
    _hand->SetPosition(spot.position, spot.position, spot.reach);
}

/// What the step needs in sight may be on a screen that is still opening, or in a list that moves.
void TutorialDisplay::LateUpdate() {
    if (_gestureAtFocus) FollowFocus();
    if (_spotItem) SpotHandOnItem();
    PlaceGuide();
}

void TutorialDisplay::FollowFocus() {
    const std::vector<Rect> lit = TutorialMaterialSwitcher::LitAreas();
    if (lit.empty()) return _hand->SetActive(false);
    _hand->SetGesture(*_gestureAtFocus);
    const Spot spot = SpotOn(lit.back(), lit.back().Center());
    _hand->SetPosition(spot.position, spot.position, spot.reach);
    _hand->SetActive(true);
}

/// A tapping hand presses as near the middle as it can beside the target's words, hiding none of them and as little
/// as it can of the screen's other words; a pointing hand touches the target from outside, hiding none of it.
TutorialDisplay::Spot TutorialDisplay::SpotOn(const Rect& target, Vec2 middle) const {
    // Measured in the display's units, as the guide is.
    const Affine toLocal = Owner()->LocalToWorld().Inverse();
    const Rect pressed = toLocal.Bounds(target);
    const Rect inner{pressed.min + Slack, glm::max(pressed.min + Slack, pressed.max - Slack)};
    Kept kept;
    const auto keep = [&](const Rect& rect) {
        // The face of what it presses is what it presses.
        if (rect.Intersection(inner) == inner) return;
        (pressed.Contains(rect.Center()) ? kept.named : kept.words).push_back(rect);
    };
    for (const Rect& mark : TutorialKeepClear::Areas(std::span(&target, 1))) keep(toLocal.Bounds(mark));
    const Affine screenToLocal = ScreenToLocal();
    const Canvas& lesson = *Owner()->GetComponentInParent<Canvas>();
    for (const Rect& word : TutorialKeepClear::ScreenWords(lesson)) keep(screenToLocal.Bounds(word));
    for (const Rect& badge : TutorialKeepClear::Badges(lesson)) kept.badges.push_back(screenToLocal.Bounds(badge));
    constexpr float Rim = 0.1f;  // A finger on the target's very edge still touches it.
    const Rect reach{target.min + target.Size() * Rim, target.max - target.Size() * Rim};
    if (_hand->Gesture() == TutorialHandGesture::Pointing) kept.named.push_back(toLocal.Bounds(reach));
    // From below and the right if it can, as a right hand on a screen reaches in; from another side if only that
    // hides less.
    // Before all, the hand shows: it may reach in from beyond the screen's edge, but no further than this share of it.
    constexpr float MayLeave = 0.5f;
    const Rect screen = screenToLocal.Bounds({{0, 0}, Screen::Size()});
    const auto spotFrom = [&](HandReach way) {
        const auto coverAt = [&](Vec2 spot) {
            const Rect cover = toLocal.Bounds(_hand->CoverAt(spot, way));
            const Rect seen = cover.Intersection(screen);
            const float unseen =
                seen.IsEmpty() ? 1 : 1 - seen.Width() * seen.Height() / (cover.Width() * cover.Height());
            return std::tuple_cat(std::tuple(std::max(unseen - MayLeave, 0.0f)), CoverOf(cover, kept).ForHand());
        };
        const Vec2 spot = LeastHiding(reach, middle, coverAt);
        return std::pair{Spot{spot, way}, coverAt(spot)};
    };
    const bool above = _hand->ReachesFromAbove(middle);
    auto best = spotFrom({.fromAbove = above});
    for (const HandReach way : {HandReach{!above, false}, HandReach{above, true}, HandReach{!above, true}}) {
        auto other = spotFrom(way);
        if (other.second < best.second) best = std::move(other);
    }
    return best.first;
}

/// She stays where she is while she hides no word of the screen and nothing that the step names. Otherwise she moves
/// to where she hides least, in either shape of her bubble and with her portrait and bubble each counted apart: as near
/// what the step names as she may, and then as near where she was. Her portrait stands before the bubble unless only
/// another side of it leaves her a place that hides nothing.
void TutorialDisplay::PlaceGuide() {
    const Ref<GameObject> guide = _dialogue->Owner();
    if (!guide->IsActiveSelf()) return;
    const Kept kept = KeptClear();
    std::optional<Rect> named;
    for (const Rect& rect : kept.named) named = named ? named->Union(rect) : rect;
    constexpr float Margin = 24;  // From the screen's edge, as everything that is read keeps.
    const Rect shown = Owner()->LocalRect().Intersection(ScreenToLocal().Bounds({{0, 0}, Screen::Size()}));
    const Vec2 place = guide->LocalPosition();

    // Everything that she keeps off, for the search of a clear place, with a little room about it where there is room
    // for that, and else within the rim that may touch it.
    // The faces of buttons count last: where no place leaves them clear, she looks for one that hides no word.
    std::vector<Rect> padded, within, wordsWithin;
    constexpr float Spare = 6;
    for (const std::vector<Rect>* rects : {&kept.named, &kept.words, &kept.faces}) {
        for (const Rect& rect : *rects) {
            padded.push_back({rect.min - Spare, rect.max + Spare});
            within.push_back({rect.min + Slack, glm::max(rect.min + Slack, rect.max - Slack)});
            if (rects != &kept.faces) wordsWithin.push_back(within.back());
        }
    }

    struct Stand {
        Vec2 place;
        GuidePose pose;
        PortraitSide side;
        decltype(Cover{}.ForGuide()) cover;
        float farness;
        bool clear;
    };
    const auto rank = [&](const Stand& each) {
        return std::tuple(each.cover, each.farness, each.side != PortraitSide::Before, each.pose != GuidePose::Wide,
                          glm::distance(each.place, place));
    };
    // Where she would stand in `pose` with her portrait at `side`, and whether that is where she stands now.
    const auto standIn = [&](GuidePose pose, PortraitSide side) {
        const std::vector<Rect> parts = _dialogue->Parts(pose, side);
        const Rect extent = std::accumulate(parts.begin(), parts.end(), parts.front(), std::mem_fn(&Rect::Union));
        const auto coverAt = [&](Vec2 spot) {
            std::vector<Rect> moved = parts;
            for (Rect& part : moved) part = {part.min + spot, part.max + spot};
            return CoverOf(moved, kept);
        };
        // How far she stands from what the step names, beyond what counts as near, in coarse steps.
        const auto farness = [&](Vec2 spot) {
            constexpr float Near = 200, Coarse = 60;
            const Rect at{extent.min + spot, extent.max + spot};
            return named ? std::floor(std::max(0.0f, Gap(at, *named) - Near) / Coarse) : 0.0f;
        };
        const auto scoreAt = [&](Vec2 spot) { return std::pair{coverAt(spot).ForGuide(), farness(spot)}; };
        const Rect free{shown.min - extent.min + Margin, shown.max - extent.max - Margin};
        const Rect room{free.min, glm::max(free.min, free.max)};
        const Vec2 inRoom = glm::clamp(place, room.min, room.max);
        const auto standAt = [&](Vec2 spot) {
            const Cover cover = coverAt(spot);
            return Stand{spot, pose, side, cover.ForGuide(), farness(spot), cover.IsClear()};
        };
        const bool stays = coverAt(inRoom).IsClear();
        if (stays) return std::pair{standAt(inRoom), true};
        // A grid finds where she hides least; the nearest clear place may lie between its points.
        Stand best = standAt(LeastHiding(room, inRoom, scoreAt));
        std::optional<Vec2> clear = NearestClearPlace(parts, padded, room, inRoom);
        if (!clear) clear = NearestClearPlace(parts, within, room, inRoom);
        if (!clear) clear = NearestClearPlace(parts, wordsWithin, room, inRoom);
        if (clear) {
            const Stand nearest = standAt(*clear);
            if (rank(nearest) < rank(best)) best = nearest;
        }
        // Where every place hides a word, each of the places that hide only one, however narrow.
        for (std::size_t word = kept.named.size(); !clear && word < wordsWithin.size(); ++word) {
            std::vector<Rect> others = wordsWithin;
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(word));
            if (const std::optional<Vec2> spot = NearestClearPlace(parts, others, room, inRoom)) {
                const Stand beside = standAt(*spot);
                if (rank(beside) < rank(best)) best = beside;
            }
        }
        return std::pair{best, false};
    };
    auto [stand, stays] = standIn(_dialogue->Pose(), _dialogue->Side());
    for (const PortraitSide side : PortraitSides) {
        for (const GuidePose pose : {GuidePose::Wide, GuidePose::Narrow}) {
            if (stays || (stand.clear && side != PortraitSide::Before)) break;
            const Stand other = standIn(pose, side).first;
            if (rank(other) < rank(stand)) stand = other;
        }
    }
    _dialogue->Arrange(stand.pose, stand.side);
    if (stand.place != place) guide->SetLocalPosition(stand.place);
    _guidePlace = stand.place;
}

TutorialDisplay::Kept TutorialDisplay::KeptClear() const {
    const Affine toLocal = Owner()->LocalToWorld().Inverse();
    const Affine screenToLocal = ScreenToLocal();
    const std::vector<Rect> lit = _fade->LitAreas();
    Kept kept{.named = lit};
    std::ranges::copy(TutorialMaterialSwitcher::LitEntries(), std::back_inserter(kept.named));
    if (_hand->Owner()->IsActiveInHierarchy()) std::ranges::copy(_hand->Reach(), std::back_inserter(kept.named));
    for (Rect& rect : kept.named) rect = toLocal.Bounds(rect);
    for (const Rect& mark : TutorialKeepClear::Areas(lit)) kept.words.push_back(toLocal.Bounds(mark));
    const Canvas& lesson = *Owner()->GetComponentInParent<Canvas>();
    for (const Rect& word : TutorialKeepClear::ScreenWords(lesson)) kept.words.push_back(screenToLocal.Bounds(word));
    for (const Rect& face : TutorialKeepClear::Faces(lesson)) kept.faces.push_back(screenToLocal.Bounds(face));
    // The words on what the step names are what it talks about.
    const std::vector<Rect> shown = kept.named;
    const auto isNamed = [&](const Rect& word) {
        return std::ranges::any_of(shown, [&](const Rect& rect) { return !rect.Intersection(word).IsEmpty(); });
    };
    std::vector<Rect> words;
    for (const Rect& word : kept.words) (isNamed(word) ? kept.named : words).push_back(word);
    kept.words = std::move(words);
    for (const Rect& word : TutorialKeepClear::TalkedOf(lesson)) kept.named.push_back(screenToLocal.Bounds(word));
    return kept;
}

Affine TutorialDisplay::ScreenToLocal() const {
    const Affine worldToScreen = Owner()->GetComponentInParent<Canvas>()->WorldCamera()->WorldToScreen();
    return Owner()->LocalToWorld().Inverse() * worldToScreen.Inverse();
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
