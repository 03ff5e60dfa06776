/*
 * Runs layout controllers, which are registered while enabled, once a frame or at once for one
 * subtree. Canvases are fitted first, since sizes below them can depend on theirs.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Canvas.h"

namespace Engine {

void LayoutController::OnEnable() {
    Runtime::Get<LayoutSystem>().Add(*this);
}
void LayoutController::OnDisable() {
    Runtime::Get<LayoutSystem>().Remove(*this);
}

void LayoutSystem::Remove(LayoutController& controller) {
    std::erase_if(_controllers, [&](const Entry& entry) { return entry.controller == &controller; });
}

void LayoutSystem::Tick() {
    for (Canvas* canvas : _canvases) canvas->Fit();
    for (Entry& entry : _controllers) {
        // Counted anew each frame, as an object may have moved to another parent.
        entry.nesting = 0;
        for (Ref<GameObject> object = entry.controller->Owner(); object; object = object->Parent()) ++entry.nesting;
    }
    if (!std::ranges::is_sorted(_controllers, {}, &Entry::nesting)) {
        // Stable, so controllers at the same depth keep their order from frame to frame.
        std::ranges::stable_sort(_controllers, {}, &Entry::nesting);
    }
    // Widths must be final before heights, because the height of content depends on its width.
    for (const Axis axis : {AxisX, AxisY}) {
        for (const Entry& entry : _controllers) entry.controller->Arrange(axis);
    }
}

void RebuildLayout(Ref<GameObject> object) {
    const auto controllers = object->GetComponentsInChildren<LayoutController>();
    for (const Axis axis : {AxisX, AxisY}) {
        for (const Ref<LayoutController>& controller : controllers) {
            if (controller->IsEnabled()) controller->Arrange(axis);
        }
    }
}

}  // namespace Engine
