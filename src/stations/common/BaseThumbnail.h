#pragma once

#include "framework/Prelude.h"

namespace Fizzwick2 {

/// The small picture of an item in an order bubble or the recipe book: about 76 canvas units each way, around its
/// pivot. One that shows a fixed picture, such as the wildcard, needs no subclass.
class BaseThumbnail : public Component {
public:
    Vec2 TargetScale() const { return _targetScale; }

    /// Draws an order as the player would make it now.
    virtual void LoadValue(int /*orderValue*/) {}
    /// Draws an order with the plainest equipment.
    virtual void LoadDefaultValue(int /*orderValue*/) {}
    void Load() { LoadValue(0); }
    void LoadDefault() { LoadDefaultValue(0); }

private:
    Vec2 _targetScale{1, 1};

    REFLECT(BaseThumbnail, Component, _targetScale);
};

}  // namespace Fizzwick2
