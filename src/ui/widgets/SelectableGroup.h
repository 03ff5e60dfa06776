#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// A button together with what changes look when it is switched off. A field of a component, not a component.
struct SelectableGroup {
    Ref<Button> button;
    Ref<GameObject> defaultRoot;  ///< Either root may be absent.
    Ref<GameObject> disabledRoot;
    std::vector<Ref<Graphic>> images;
    std::vector<Ref<Label>> text;
    Color activeColor;
    Color inactiveColor;

    void SetActive(bool active) const;
    void SetColor(Color color) const;

    REFLECT_RECORD(SelectableGroup, button, defaultRoot, disabledRoot, images, text, activeColor, inactiveColor);
};

}  // namespace Fizzwick2
