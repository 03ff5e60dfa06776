#include "stations/dragdrop/TouchComponent.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(TouchComponent);

void TouchComponent::Awake() {
    Owner()->SetLayer(Layer::Touch);
}

}  // namespace Fizzwick2
