/*
 * Narrows the state handed down: alphas multiply, 0.5 within 0.5 giving 0.25, and a false flag
 * stays false.
 */
#include "engine/ui/CanvasGroup.h"

namespace Engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Modify(CanvasState& state) const {
    state.tint.a *= Clamp01(_alpha);
    state.interactable &= _interactable;
    state.catchesPointers &= _blocksPointers;
}

}  // namespace Engine
