#include "guidance/tutorial/TutorialMaterialSwitcher.h"

#include "engine/scene/Scenes.h"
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

std::vector<Rect> TutorialMaterialSwitcher::LitAreas() {
    std::vector<Rect> areas;
    if (Runtime::Get<Marks>().enabled.empty()) return areas;  // Nothing to light, on a screen without a tutorial.
    const UIFocusTarget focus = TutorialTriggerController::Get().ActiveUIFocusTarget();
    for (const TutorialMaterialSwitcher* mark : Runtime::Get<Marks>().enabled) {
        const bool isFocused = focus != UIFocusTarget::None && mark->_targetCategory == focus;
        if (isFocused || mark->_alwaysLit) areas.push_back(mark->Owner()->WorldRect());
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
        if (mark->GetComponent<Label>()) continue;  // Its words are kept clear as the screen's words, to the letter.
        const auto element = mark->GetComponent<CanvasElement>();
        const Rect area = mark->Owner()->WorldRect();
        const bool isLit = std::ranges::any_of(lit, [&](const Rect& rect) { return rect.Contains(area.Center()); });
        if ((!element || element->IsVisible()) && (isLit || !mark->_whereLit)) areas.push_back(area);
    }
    return areas;
}

bool TutorialKeepClear::IsUnderAScreen(const CanvasElement& element, const Canvas& lesson) {
    const Ref<GameObject> top = PointerRouter::TopAt(element.ScreenRect().Center(), &lesson);
    if (!top || top->IsWithin(*element.Owner()) || element.Owner()->IsWithin(*top)) return false;
    const Ref<Canvas> canvas = element.GetCanvas();
    if (!canvas || top->GetComponentInParent<Canvas>() != canvas) return true;
    // Within a canvas, each of its own children is a screen: what lies over a word from within its own screen, such
    // as a card's frame, leaves it in sight. So does a screen drawn before the word's own, such as the backdrop behind
    // a window, which takes the touches that the window's pictures and words let by but lies under them.
    Ref<GameObject> shared = element.Owner(), own;
    while (shared && !top->IsWithin(*shared)) own = std::exchange(shared, shared->Parent());
    if (shared != canvas->Owner()) return false;
    Ref<GameObject> over = top;
    while (over->Parent() != shared) over = over->Parent();
    return over->SiblingIndex() > own->SiblingIndex();
}

std::vector<Rect> TutorialKeepClear::ScreenWords(const Canvas& lesson) {
    std::vector<Rect> words;
    const auto note = [&](const GameObject& object) {
        const Ref<Label> label = object.GetComponent<Label>();
        if (!label || !label->IsVisible() || label->PlainText().empty() || object.IsWithin(*lesson.Owner())) return;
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
    return words;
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
