/*
 * Keeps the enabled ribbons in one shared list, in order of opening, and updates them all on each
 * change, so closing the newest reveals the one before.
 */
#include "ui/frames/WindowRibbon.h"

#include <vector>

#include "engine/ui/CanvasGroup.h"

namespace Fizzwick2 {
namespace {

struct OpenRibbons {
    std::vector<WindowRibbon*> oldestFirst;
};

void ShowOnlyNewest() {
    const std::vector<WindowRibbon*>& open = Runtime::Get<OpenRibbons>().oldestFirst;
    for (WindowRibbon* ribbon : open) {
        // Uses alpha because deactivating a ribbon would run OnDisable and drop it from the list.
        ribbon->GetComponent<CanvasGroup>()->SetAlpha(ribbon == open.back() ? 1 : 0);
    }
}

}  // namespace

REGISTER_COMPONENT(WindowRibbon);

void WindowRibbon::OnEnable() {
    Runtime::Get<OpenRibbons>().oldestFirst.push_back(this);
    ShowOnlyNewest();
}

void WindowRibbon::OnDisable() {
    std::erase(Runtime::Get<OpenRibbons>().oldestFirst, this);
    ShowOnlyNewest();
}

}  // namespace Fizzwick2
