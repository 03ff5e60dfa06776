#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// A button with two looks, such as a chosen and a plain tab.
class DoubleUIButton : public Component {
public:
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);
    void SetText(std::string text);

private:
    void Awake() override { SetActive(_isActive); }

    Ref<GameObject> _activeRoot;
    Ref<GameObject> _inactiveRoot;
    std::vector<Ref<Label>> _text;  ///< One for both looks, or one in each.
    bool _isActive = false;

    REFLECT(DoubleUIButton, Component, _activeRoot, _inactiveRoot, _text, _isActive);
};

}  // namespace Fizzwick2
