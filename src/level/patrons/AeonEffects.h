#pragma once

#include "level/patrons/PatronEffects.h"

namespace Fizzwick2 {

/// The clock through which the goddess of time comes and goes.
class AeonEffects : public PatronEffects {
public:
    Routine PlayIntro(Ref<Patron> patron, Vec2 targetPosition) override;
    Routine PlayTransitionToExit(Ref<Patron> patron) override;
    Routine PlayExit() override;
    Routine PlayingExit(Ref<GameObject> figure) override;

private:
    /// Each plays once when it is activated.
    Ref<GameObject> _entranceParticles;
    Ref<GameObject> _exitParticles;

    REFLECT(AeonEffects, PatronEffects, _entranceParticles, _exitParticles);
};

}  // namespace Fizzwick2
