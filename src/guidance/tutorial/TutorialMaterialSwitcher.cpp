#include "guidance/tutorial/TutorialMaterialSwitcher.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "guidance/TutorialSignals.h"
#include "guidance/tutorial/TutorialTriggerController.h"

namespace Fizzwick2 {
namespace {

struct Marks {
    std::vector<TutorialMaterialSwitcher*> enabled;
    std::vector<TutorialKeepClear*> keptClear;
    bool scrollersEnabled = true;
};

/// The icons that stand beside a figure and tell what it counts, such as a coin before a price.
void AddIconsBeside(const Label& figure, const Rect& rect, std::vector<Rect>& words) {
    constexpr float Reach = 1.5f;  // How far from the figure, in its heights, an icon may stand.
    const Ref<GameObject> parent = figure.Owner()->Parent();
    if (!parent) return;
    for (const Ref<GameObject>& sibling : parent->Children()) {
        const Ref<Image> icon = sibling->IsActiveInHierarchy() ? sibling->GetComponent<Image>() : nullptr;
        if (!icon || !icon->IsVisible()) continue;
        const Rect seen = icon->ScreenRect();
        const Rect near{rect.min - rect.Height() * Reach, rect.max + rect.Height() * Reach};
        const bool small = seen.Height() <= rect.Height() * 2 && seen.Width() <= rect.Height() * 2;
        if (small && near.Contains(seen.Center())) words.push_back(seen);
    }
}

template <class Visit>
void VisitActive(const GameObject& object, const Visit& visit) {
    for (const Ref<GameObject>& child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        visit(*child);
        VisitActive(*child, visit);
    }
}

/// The entry of a list that `object` stands in, if it stands in one: what is held by the list's content.
Ref<GameObject> EntryHolding(Ref<GameObject> object) {
    for (Ref<GameObject> at = object->Parent(); at; object = std::exchange(at, at->Parent())) {
        const Ref<ScrollView> list = at->GetComponentInParent<ScrollView>();
        if (list && list->Content() == at) return object;
    }
    return nullptr;
}

/// Whether the button shows as a face of its own that the player looks for, such as the map's buttons or a window's
/// Continue, rather than as a card in a list or a panel, whose picture is free ground as any other.
bool IsAFace(const Button& button, const Canvas& lesson) {
    constexpr float Largest = 0.25f;  // Of the screen's width and height: what is larger is a card or a panel.
    if (!button.IsVisible() || button.Owner()->IsWithin(*lesson.Owner()) || EntryHolding(button.Owner())) return false;
    const Rect shown = button.ScreenRect();
    return shown.Width() <= Screen::Size().x * Largest && shown.Height() <= Screen::Size().y * Largest &&
           !TutorialKeepClear::IsUnderAScreen(button, lesson);
}

/// Where the object shows on the screen, in the engine's pixels, by its own picture or else by its place on its
/// canvas; empty where it does not show.
Rect ShownRect(const GameObject& object) {
    if (const Ref<CanvasElement> element = object.GetComponent<CanvasElement>())
        return element->IsVisible() ? element->ScreenRect() : Rect{};
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    if (!canvas || !canvas->IsShown()) return {};
    const Rect world = object.WorldRect();
    return Rect{canvas->WorldToScreen(world.min), canvas->WorldToScreen(world.max)}.Intersection(
        {{0, 0}, Screen::Size()});
}

}  // namespace

REGISTER_COMPONENT(TutorialMaterialSwitcher);
REGISTER_COMPONENT(TutorialScroller);
REGISTER_COMPONENT(TutorialKeepClear);

void TutorialMaterialSwitcher::OnEnable() {
    Runtime::Get<Marks>().enabled.push_back(this);
}
void TutorialMaterialSwitcher::OnDisable() {
    std::erase(Runtime::Get<Marks>().enabled, this);
}

std::vector<const TutorialMaterialSwitcher*> TutorialMaterialSwitcher::Lit() {
    std::vector<const TutorialMaterialSwitcher*> lit;
    if (Runtime::Get<Marks>().enabled.empty()) return lit;  // Nothing to light, on a screen without a tutorial.
    const UIFocusTarget focus = TutorialTriggerController::Get().ActiveUIFocusTarget();
    for (const TutorialMaterialSwitcher* mark : Runtime::Get<Marks>().enabled) {
        const bool isFocused = focus != UIFocusTarget::None && mark->_targetCategory == focus;
        if (isFocused || mark->_alwaysLit) lit.push_back(mark);
    }
    return lit;
}

std::vector<Rect> TutorialMaterialSwitcher::LitAreas() {
    std::vector<Rect> areas;
    for (const TutorialMaterialSwitcher* mark : Lit()) areas.push_back(mark->Owner()->WorldRect());
    return areas;
}

std::vector<Rect> TutorialMaterialSwitcher::LitEntries() {
    std::vector<Rect> areas;
    for (const TutorialMaterialSwitcher* mark : Lit()) {
        if (const Ref<GameObject> entry = EntryHolding(mark->Owner())) areas.push_back(entry->WorldRect());
    }
    return areas;
}

void TutorialKeepClear::OnEnable() {
    Runtime::Get<Marks>().keptClear.push_back(this);
}
void TutorialKeepClear::OnDisable() {
    std::erase(Runtime::Get<Marks>().keptClear, this);
}

std::vector<Rect> TutorialKeepClear::Areas(std::span<const Rect> lit) {
    std::vector<Rect> areas;
    for (const TutorialKeepClear* mark : Runtime::Get<Marks>().keptClear) {
        // Its words are kept clear as the screen's words, to the letter; the rest as the screen's pictures.
        if (mark->GetComponent<Label>() || !mark->_whereLit) continue;
        const auto element = mark->GetComponent<CanvasElement>();
        const Rect area = mark->Owner()->WorldRect();
        const bool isLit = std::ranges::any_of(lit, [&](const Rect& rect) { return rect.Contains(area.Center()); });
        if ((!element || element->IsVisible()) && isLit) areas.push_back(area);
    }
    return areas;
}

bool TutorialKeepClear::IsUnderAScreen(const CanvasElement& element, const Canvas& lesson) {
    return IsUnderAScreen(element.Owner(), element.ScreenRect(), lesson);
}

bool TutorialKeepClear::IsUnderAScreen(Ref<GameObject> object, const Rect& shown, const Canvas& lesson) {
    const Ref<GameObject> top = PointerRouter::TopAt(shown.Center(), &lesson);
    if (!top || top->IsWithin(*object) || object->IsWithin(*top)) return false;
    const Ref<Canvas> canvas = object->GetComponentInParent<Canvas>();
    if (!canvas || top->GetComponentInParent<Canvas>() != canvas) return true;
    // Within a canvas, each of its own children is a screen: what lies over a word from within its own screen, such
    // as a card's frame, leaves it in sight. So does a screen drawn before the word's own, such as the backdrop behind
    // a window, which takes the touches that the window's pictures and words let by but lies under them.
    Ref<GameObject> shared = object, own;
    while (shared && !top->IsWithin(*shared)) own = std::exchange(shared, shared->Parent());
    if (shared != canvas->Owner()) return false;
    Ref<GameObject> over = top;
    while (over->Parent() != shared) over = over->Parent();
    return over->SiblingIndex() > own->SiblingIndex();
}

std::vector<Rect> TutorialKeepClear::ScreenWords(const Canvas& lesson, const Canvas* besides) {
    std::vector<Rect> words;
    const auto note = [&](const GameObject& object) {
        const Ref<Label> label = object.GetComponent<Label>();
        if (!label || !label->IsVisible() || label->PlainText().empty() || object.IsWithin(*lesson.Owner())) return;
        if (besides && object.IsWithin(*besides->Owner())) return;
        if (IsUnderAScreen(*label, lesson)) return;
        const Rect rect = label->ScreenRect();
        words.push_back(rect);
        if (std::ranges::any_of(label->PlainText(), [](char c) { return c >= '0' && c <= '9'; }))
            AddIconsBeside(*label, rect, words);
    };
    for (const Ref<GameObject>& root : Scenes::AllRoots()) {
        if (!root->IsActiveSelf()) continue;
        note(*root);
        VisitActive(*root, note);
    }
    for (const Rect& picture : Pictures(lesson, Kind::Any, besides)) words.push_back(picture);
    return words;
}

std::vector<Rect> TutorialKeepClear::Faces(const Canvas& lesson) {
    std::vector<Rect> faces;
    const auto note = [&](const GameObject& object) {
        if (const Ref<Button> button = object.GetComponent<Button>(); button && IsAFace(*button, lesson))
            faces.push_back(button->ScreenRect());
    };
    for (const Ref<GameObject>& root : Scenes::AllRoots()) {
        if (!root->IsActiveSelf()) continue;
        note(*root);
        VisitActive(*root, note);
    }
    return faces;
}

std::vector<Rect> TutorialKeepClear::Badges(const Canvas& lesson) {
    return Pictures(lesson, Kind::Badge);
}

std::vector<Rect> TutorialKeepClear::TalkedOf(const Canvas& lesson) {
    return Pictures(lesson, Kind::TalkedOf);
}

std::vector<Rect> TutorialKeepClear::Pictures(const Canvas& lesson, Kind kind, const Canvas* besides) {
    std::vector<Rect> pictures;
    for (const TutorialKeepClear* mark : Runtime::Get<Marks>().keptClear) {
        const Ref<GameObject> object = mark->Owner();
        const bool isOfKind = kind == Kind::Any || (kind == Kind::Badge ? mark->_badge : mark->_talkedOf);
        if (mark->GetComponent<Label>() || mark->_whereLit || !isOfKind) continue;
        if (!object->IsActiveInHierarchy() || object->IsWithin(*lesson.Owner())) continue;
        if (besides && object->IsWithin(*besides->Owner())) continue;
        const Rect shown = ShownRect(*object);
        if (!shown.IsEmpty() && !IsUnderAScreen(object, shown, lesson)) pictures.push_back(shown);
    }
    return pictures;
}

void TutorialScroller::Start() {
    SetScrollerEnabled(Runtime::Get<Marks>().scrollersEnabled);
    Receive<TutorialSetScrollerEnabled>(
        [this](const TutorialSetScrollerEnabled& signal) { SetScrollerEnabled(signal.enabled); });
}

void TutorialScroller::SetAllEnabled(bool enabled) {
    Runtime::Get<Marks>().scrollersEnabled = enabled;
    Publish(TutorialSetScrollerEnabled{enabled});
}

void TutorialScroller::SetScrollerEnabled(bool enabled) {
    if (std::exchange(_scrollerEnabled, enabled) == enabled) return;
    ScrollView& view = *GetComponent<ScrollView>();
    if (!enabled) {
        _verticalWasEnabled = view.Vertical();
        _horizontalWasEnabled = view.Horizontal();
    }
    view.SetVertical(enabled && _verticalWasEnabled);
    view.SetHorizontal(enabled && _horizontalWasEnabled);
}

}  // namespace Fizzwick2
