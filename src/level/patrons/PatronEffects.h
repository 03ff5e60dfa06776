#pragma once

#include "framework/Prelude.h"

namespace Fizzwick2 {

class Patron;

/// Brings a patron who does not walk to their seat and takes them away again. Start its routines on itself: the
/// patron may be inactive for a while.
class PatronEffects : public Component {
public:
    /// Ends when the patron is there.
    virtual Routine PlayIntro(Ref<Patron> patron, Vec2 targetPosition) = 0;
    /// While the patron gets up.
    virtual Routine PlayTransitionToExit(Ref<Patron> patron) = 0;
    /// Ends when nothing of the patron is left to see.
    virtual Routine PlayExit() = 0;
    /// Makes any figure vanish, as at a party, and then destroys this object.
    virtual Routine PlayingExit(Ref<GameObject> figure) = 0;

    /// Moves the effect to the interface's layer, and to that sorting layer.
    void SetSortingLayers(std::string_view layerName);

    REFLECT(PatronEffects, Component);
};

}  // namespace Fizzwick2
