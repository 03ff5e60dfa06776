#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "framework/services/DataService.h"

namespace Fizzwick2 {

/// Measures how far the device's clock is from the backend's, and forgets that whenever the player could change it.
class TimeCheatPreventionService : public DataService {
public:
    void InitializeWithOnlineDependencies(bool isOnline) override;

    DateTime GetAdjustedTime() const;
    bool IsTimeFetched() const { return _timeAdjustment.has_value(); }
    void AdvancePlayfabHours() { _cheatAdvancePlayfabHours += TimeSpan::FromHours(1); }

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    void FetchPlayfabTime();
    void AskForTime();

    std::optional<TimeSpan> _timeAdjustment;  // The device's time less the server's.
    TimeSpan _cheatAdvancePlayfabHours;
    bool _isInitialized = false;
    bool _hasFocus = true;

    REFLECT(TimeCheatPreventionService, DataService);
};

}  // namespace Fizzwick2
