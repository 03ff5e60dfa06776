#pragma once

#include "framework/SignalComponent.h"
#include "gamedata/venues/VenueTypes.h"

namespace Fizzwick2 {

/// Makes a collector on the map burst when it has been boosted, and glitter for as long as the boost lasts.
class CollectorVFXHandler : public BaseDisposable {
public:
    void Initialize(int venueID);

private:
    bool IsBoosted() const;
    Routine Celebrate();
    Routine Glitter();

    CollectorType _collectorType = CollectorType::None;
    Ref<GameObject> _boostedVFXObj;
    Ref<GameObject> _burstVFX;

    int _venueID = 0;
    RoutineHandle _effect;

    REFLECT(CollectorVFXHandler, BaseDisposable, _collectorType, _boostedVFXObj, _burstVFX);
};

}  // namespace Fizzwick2
