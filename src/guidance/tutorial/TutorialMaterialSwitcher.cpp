#include "guidance/tutorial/TutorialMaterialSwitcher.h"

#include "engine/ui/CanvasElement.h"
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
        const auto element = mark->GetComponent<CanvasElement>();
        const Rect area = mark->Owner()->WorldRect();
        const bool isLit = std::ranges::any_of(lit, [&](const Rect& rect) { return rect.Contains(area.Center()); });
        if ((!element || element->IsVisible()) && (isLit || !mark->_whereLit)) areas.push_back(area);
    }
    return areas;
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
