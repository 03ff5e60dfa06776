#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// Keeps a bubble that shows over whatever is open off its words, which may change under it at any time, as the guide
/// keeps off them: where the bubble was laid out while that hides no word, else where it stands while it hides none
/// there, else as near where it was laid out as it may, where it hides least. On the canvas that the bubble is in.
class KeepOffWords : public Component {
public:
    /// Back where it was laid out, for a new showing.
    void Reset();

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<GameObject> _bubble;
    Vec2 _laidOut;  ///< In its anchors' terms.

    REFLECT(KeepOffWords, Component, _bubble);
};

}  // namespace Fizzwick2
