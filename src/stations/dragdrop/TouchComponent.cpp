/*
 * Puts touchables on the touch layer and settles which of them may turn a touch into a drag.
 */
#include "stations/dragdrop/TouchComponent.h"

#include "gamedata/Constants.h"
#include "stations/dragdrop/TouchManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(TouchComponent);

void TouchComponent::Awake() {
    Owner()->SetLayer(Layer::Touch);
}

bool TouchComponent::ClaimTouch(int touchID, std::string_view category, int& touchFlag) {
    if (Constants::HasDrag(touchFlag) || TouchManager::IsActiveTouch(touchID)) return false;
    if (!TouchManager::AllowsCategory(category)) return false;
    // Set last, so a refused claim leaves the touch open to others.
    touchFlag |= Constants::TFLAG_DRAG;
    return true;
}

}  // namespace Fizzwick2
