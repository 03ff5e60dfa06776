#pragma once

#include "engine/ui/ScrollView.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Shows which part of a vertical scroll view's content is in view, and hides while all of it is.
class ScrollIndicator : public Component {
    void LateUpdate() override;

    Ref<ScrollView> _view;
    Ref<GameObject> _track;
    Ref<GameObject> _handle;

    REFLECT(ScrollIndicator, Component, _view, _track, _handle);
};

}  // namespace Fizzwick2
