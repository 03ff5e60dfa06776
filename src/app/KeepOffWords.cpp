#include "app/KeepOffWords.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClearPlace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/scenes/SceneStack.h"
#include "guidance/tutorial/TutorialMaterialSwitcher.h"
#include "guidance/tutorial/TutorialOverlay.h"
#include "guidance/tutorial/display/TutorialDisplay.h"
#include "guidance/tutorial/display/TutorialHand.h"
#include "level/orders/OrderBubble.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(KeepOffWords);
REGISTER_COMPONENT(NoticePlace);

namespace {

/// What a lesson draws over everything, which the notice sees through as the guide does; else the notice's own.
const Canvas& SeenThrough(const Canvas& notice) {
    const Ref<TutorialDisplay> lesson = Scenes::Find<TutorialDisplay>();
    return lesson ? *lesson->GetComponentInParent<Canvas>() : notice;
}

/// In the engine's pixels.
Rect ScreenRectOf(const GameObject& object) {
    if (const auto element = object.GetComponent<CanvasElement>()) return element->ScreenRect();
    return object.GetComponentInParent<Canvas>()->WorldCamera()->WorldToScreen().Bounds(object.WorldRect());
}

bool IsUnderAScreen(const GameObject& object, const Rect& rect, const Canvas& seenThrough) {
    const Ref<GameObject> top = PointerRouter::TopAt(rect.Center(), &seenThrough);
    return top && !top->IsWithin(object) && !object.IsWithin(*top);
}

/// In the engine's pixels: every control, everything in the world that takes a touch, such as a station or a patron,
/// every order and every icon. Not a backdrop that covers much of the screen to take the touches beside a window.
void AddTouchables(const Canvas& notice, const Canvas& seenThrough, std::vector<Rect>& needed) {
    const float most = Screen::Size().x * Screen::Size().y / 4;
    const Ref<Camera> world = Camera::Main();
    const auto note = [&](const Component& component, const Rect& rect) {
        const GameObject& object = *component.Owner();
        if (object.IsWithin(*notice.Owner()) || object.IsWithin(*seenThrough.Owner())) return;
        const auto* element = dynamic_cast<const CanvasElement*>(&component);
        const bool under = element ? TutorialKeepClear::IsUnderAScreen(*element, seenThrough)
                                   : IsUnderAScreen(object, rect, seenThrough);
        if (rect.Width() * rect.Height() <= most && !under) needed.push_back(rect);
    };
    for (const Ref<PointerHandler>& control : Scenes::FindAll<PointerHandler>()) {
        if (control->IsActiveAndEnabled() && control->IsVisible()) note(*control, control->ScreenRect());
    }
    for (const Ref<Collider>& collider : Scenes::FindAll<Collider>()) {
        if (!world || !collider->IsActiveAndEnabled()) continue;
        const Rect rect = world->WorldToScreen().Bounds(collider->Bounds());
        if (Rect{{0, 0}, Screen::Size()}.Contains(rect.Center())) note(*collider, rect);
    }
    // The pictures that a word goes with, such as a goal's icon; not a window's frame or a backdrop.
    const float icon = Screen::Size().y / 6;
    for (const Ref<Image>& picture : Scenes::FindAll<Image>()) {
        const Rect rect = picture->ScreenRect();
        if (picture->IsVisible() && picture->Alpha() > 0 && rect.Width() <= icon && rect.Height() <= icon)
            note(*picture, rect);
    }
    for (const Ref<OrderBubble>& order : Scenes::FindAll<OrderBubble>()) {
        const Ref<GameObject> frame = order->Owner()->Find("Pop/Body/Frame");
        if (world && frame && !frame->WorldRect().IsEmpty())
            needed.push_back(world->WorldToScreen().Bounds(frame->WorldRect()));
    }
}

/// In the engine's pixels: the parts of a lesson's guide that show, its hand as far as its gesture takes it and what
/// the step lights.
void AddTheLesson(std::vector<Rect>& needed) {
    const Ref<TutorialDisplay> lesson = Scenes::Find<TutorialDisplay>();
    if (!lesson) return;
    const Affine toScreen = lesson->GetComponentInParent<Canvas>()->WorldCamera()->WorldToScreen();
    if (const Ref<TutorialDialogue> guide = lesson->GetComponentInChildren<TutorialDialogue>()) {
        for (const Ref<GameObject>& part : guide->Owner()->Children()) {
            if (part->IsActiveSelf()) needed.push_back(ScreenRectOf(*part));
        }
    }
    if (lesson->Hand()->Owner()->IsActiveInHierarchy()) {
        for (const Rect& reach : lesson->Hand()->Reach()) needed.push_back(toScreen.Bounds(reach));
    }
    for (const Rect& area : TutorialMaterialSwitcher::LitAreas()) needed.push_back(toScreen.Bounds(area));
}

bool Hides(const Rect& cover, std::span<const Rect> needed) {
    constexpr float Slack = 2;  // A rim's shadow touching a word hides nothing of it.
    return std::ranges::any_of(needed, [&](const Rect& rect) {
        const Rect overlap = cover.Intersection(rect);
        return overlap.Width() > Slack && overlap.Height() > Slack;
    });
}

/// In the engine's pixels: the place that a screen in sight keeps for the small form, if one does.
std::optional<Rect> KeptPlace(const Canvas& notice) {
    for (const Ref<NoticePlace>& place : Scenes::FindAll<NoticePlace>()) {
        const Rect rect = ScreenRectOf(*place->Owner());
        const bool onScreen = Rect{{0, 0}, Screen::Size()}.Contains(rect.Center());
        if (onScreen && !IsUnderAScreen(*place->Owner(), rect, SeenThrough(notice))) return rect;
    }
    return {};
}

/// In the engine's pixels: everything of what is open that the player reads, touches or is shown.
std::vector<Rect> NeededInSight(const Canvas& notice) {
    const Canvas& seenThrough = SeenThrough(notice);
    std::vector<Rect> needed = TutorialKeepClear::ScreenWords(seenThrough, &notice);
    AddTouchables(notice, seenThrough, needed);
    AddTheLesson(needed);
    // The pictures that a screen shows the player, such as the results' stars and tally.
    const Affine toScreen = notice.WorldCamera()->WorldToScreen();
    for (const Rect& area : TutorialKeepClear::Areas(TutorialMaterialSwitcher::LitAreas()))
        needed.push_back(toScreen.Bounds(area));
    return needed;
}

/// The screens open, bottom first, the windows shown on them, the lesson's step, the place kept for the small form and
/// the words that show: when any of these changes, the notice looks again whether its place still serves.
std::string OpenScreens(const Canvas& notice) {
    std::string open;
    for (const Ref<SceneRoot>& root : SceneStack::Get().Roots()) open += root->Name() + ";";
    for (const Ref<BaseFrame>& frame : Scenes::FindAll<BaseFrame>()) {
        if (!frame->IsHiding()) open += fmt::format("{};", fmt::ptr(frame.Get()));
    }
    for (const Ref<TutorialOverlay>& overlay : Scenes::FindAll<TutorialOverlay>())
        open += fmt::format("{};", fmt::ptr(overlay->CurrentStep()));
    if (const std::optional<Rect> kept = KeptPlace(notice))
        open += fmt::format("kept {},{};", kept->Center().x, kept->Center().y);
    for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
        if (label->IsVisible() && !label->PlainText().empty() && !label->Owner()->IsWithin(*notice.Owner()))
            open += fmt::format("{};", fmt::ptr(label.Get()));
    }
    return open;
}

}  // namespace

void KeepOffWords::Awake() {
    _laidOut = _bubble->AnchoredPosition();
}

void KeepOffWords::Show(bool shown) {
    _shown = shown;
    _placedFor = false;
    _open.clear();
    _bubble->SetActive(false);
    if (_mark) _mark->SetActive(false);
    if (!shown) return;
    // The news cannot wait: it shows at once, and moves later if it must.
    _needed = NeededInSight(*GetComponent<Canvas>());
    Place();
}

void KeepOffWords::LateUpdate() {
    if (!_shown) return;
    const Canvas& canvas = *GetComponent<Canvas>();
    // It looks again once what is open changes, and waits at most so long from the first of a run of changes.
    if (std::string open = OpenScreens(canvas); open != _open) {
        _open = std::move(open);
        if (std::exchange(_placedFor, false)) _waited = 0;
        _unchanged = 0;
    }
    // What it keeps off, without it, and whether it may stay where it is: in the form that what is open calls for,
    // hiding nothing.
    const Ref<GameObject> shown = Shown();
    const std::optional<Rect> at = shown ? std::optional(ScreenRectOf(*shown)) : std::nullopt;
    if (shown) shown->SetActive(false);
    std::vector<Rect> needed = NeededInSight(canvas);
    const std::optional<Rect> kept = _mark ? KeptPlace(canvas) : std::nullopt;
    const bool atKept = kept && shown == _mark && glm::distance(at->Center(), kept->Center()) < 1;
    const bool serves = kept ? atKept : shown == _bubble || (_placedFor && shown == _mark && !_markWasKept);
    const bool stays = serves && !Hides(*at, needed);
    if (shown) shown->SetActive(stays);
    if (_placedFor && stays) return;
    // Until it has its place, it waits for what it keeps off to stand still, though not for a level that is played
    // under it.
    if (std::exchange(_placedFor, false)) _waited = _unchanged = 0;
    _waited += Time::UnscaledDelta();
    // What only pulses, as a button that calls for a touch, stands still enough; it keeps off all that it sweeps.
    const auto same = [](const Rect& one, const Rect& other) {
        constexpr float Still = 10;
        return glm::all(glm::lessThanEqual(glm::abs(one.min - other.min), Vec2(Still))) &&
               glm::all(glm::lessThanEqual(glm::abs(one.max - other.max), Vec2(Still)));
    };
    if (std::ranges::equal(needed, _needed, same)) {
        _unchanged += Time::UnscaledDelta();
        for (std::size_t each = 0; each < needed.size(); ++each) _needed[each] = _needed[each].Union(needed[each]);
    } else {
        _unchanged = 0;
        _needed = std::move(needed);
    }
    if ((kept ? _waited : _unchanged) < SettleSeconds && _waited < MostSettleSeconds) return;
    // The small form stands in for the full one only where that has no room.
    _placedFor = true;
    if (!stays || (shown == _mark && !kept)) Place(stays);
}

Ref<GameObject> KeepOffWords::Shown() const {
    if (_bubble->IsActiveSelf()) return _bubble;
    return _mark && _mark->IsActiveSelf() ? _mark : nullptr;
}

void KeepOffWords::Shape(float width) {
    const Ref<LayoutElement> words = _bubble->GetComponentInChildren<LayoutElement>(true);
    words->SetPreferredWidth(width);
    _bubble->SetActive(true);  // To be laid out; it shows only once it has its place.
    RebuildLayout(_bubble);
    _bubble->SetActive(false);
}

void KeepOffWords::Place(bool markStays) {
    constexpr float Margin = 14;  // From the screen's edge, as it is laid out.
    constexpr float Spare = 10;   // Between it and what it keeps off.
    const Canvas& canvas = *GetComponent<Canvas>();
    const Affine screenToLocal = Owner()->LocalToWorld().Inverse() * canvas.WorldCamera()->WorldToScreen().Inverse();
    std::vector<Rect> needed, padded;
    for (const Rect& rect : _needed) {
        needed.push_back(screenToLocal.Bounds(rect));
        padded.push_back({needed.back().min - Spare, needed.back().max + Spare});
    }
    const Rect shown = Owner()->LocalRect().Intersection(screenToLocal.Bounds({{0, 0}, Screen::Size()}));
    const auto roomFor = [&](const Rect& extent) {
        const Rect room{shown.min - extent.min + Margin, shown.max - extent.max - Margin};
        return Rect{room.min, glm::max(room.min, room.max)};
    };
    // The bubble's place as laid out, on the screen's shape now.
    const Vec2 laidOut = _bubble->LocalPosition() - _bubble->AnchoredPosition() + _laidOut;
    const auto put = [&](const Ref<GameObject>& form, Vec2 place) {
        if (const Ref<GameObject> other = form == _bubble ? _mark : _bubble) other->SetActive(false);
        form->SetLocalPosition(place);
        form->SetActive(true);
    };
    const auto clearFor = [&](const Ref<GameObject>& form, Vec2 wanted) {
        const Rect extent = form->LocalRect();
        return NearestClearPlace(std::span(&extent, 1), padded, roomFor(extent), wanted);
    };
    _markWasKept = false;
    if (const std::optional<Rect> kept = KeptPlace(canvas); kept && _mark) {
        _markWasKept = true;
        return put(_mark, screenToLocal.Bounds(*kept).Center() - _mark->LocalRect().Center());
    }
    // Wide where there is room, else narrow, as beside a window.
    for (const float width : {-1.0f, NarrowWidth}) {
        Shape(width);
        if (const std::optional<Vec2> place = clearFor(_bubble, laidOut)) return put(_bubble, *place);
    }
    Shape(-1);
    if (markStays) return _mark->SetActive(true);
    if (_mark) {
        const Vec2 top{laidOut.x, laidOut.y - _bubble->LocalRect().Height() / 2};
        if (const std::optional<Vec2> place = clearFor(_mark, top)) return put(_mark, *place);
        return put(_mark, PlaceHidingLeast(_mark->LocalRect(), roomFor(_mark->LocalRect()), top, needed));
    }
    put(_bubble, PlaceHidingLeast(_bubble->LocalRect(), roomFor(_bubble->LocalRect()), laidOut, needed));
}

}  // namespace Fizzwick2
