#pragma once

#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Shows progress by the length of a rectangle.
class StretchBar : public Component {
public:
    float Progress() const { return _progress; }
    virtual void SetProgress(float progress);

protected:
    void Awake() override { SetProgress(_progress); }
    virtual void UpdateRect(float length);

    Ref<GameObject> Root() const { return _root; }

private:
    float FullLength() const;

    float _minValue = 0;
    float _maxValue = 0;  ///< At 0, the length of the rectangle's parent.
    bool _vertical = false;
    Ref<GameObject> _root;
    float _progress = 0;

    REFLECT(StretchBar, Component, _minValue, _maxValue, _vertical, _root, _progress, SetProgress);
};

}  // namespace Fizzwick2
