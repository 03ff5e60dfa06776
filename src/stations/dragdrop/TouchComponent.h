#pragma once

#include "framework/SignalComponent.h"

namespace Fizzwick2 {

/// The base of everything in a venue that can be touched. The venue's root calls OnTouchBegan on each one under a
/// finger; what the finger does afterwards arrives as the WorldTouch signals.
class TouchComponent : public SignalComponent {
public:
    /// The finger id that stands for no finger.
    static constexpr int UNTOUCHED = -10;

    /// The position is in screen pixels. `touchFlag` is shared by everything under the finger: whatever would start
    /// a drag backs off if Constants::HasDrag says so, and otherwise sets TFLAG_DRAG first. Buttons ignore it.
    virtual void OnTouchBegan(int /*touchID*/, Vec2 /*screenPosition*/, int& /*touchFlag*/) {}

protected:
    /// An override calls this first.
    void Awake() override;
    /// Takes the touch for a drag, unless it or its finger is taken already or the touch gate refuses the category.
    static bool ClaimTouch(int touchID, std::string_view category, int& touchFlag);

    REFLECT(TouchComponent, SignalComponent);
};

}  // namespace Fizzwick2
