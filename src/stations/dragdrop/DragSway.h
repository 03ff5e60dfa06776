#pragma once

#include "framework/Prelude.h"

namespace Fizzwick2 {

class Draggable;

/// Makes the picture of an item swell when it is picked up and swing behind the finger. It goes on an object below
/// the Draggable's, whose scale and rotation it takes over.
class DragSway : public Component {
private:
    void OnEnable() override;
    void LateUpdate() override;

    float _liftedScale = 1.15f;

    Ref<Draggable> _item;
    float _lastX = 0;
    bool _wasLifted = false;

    REFLECT(DragSway, Component, _liftedScale);
};

}  // namespace Fizzwick2
