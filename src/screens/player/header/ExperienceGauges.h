#pragma once

#include "gamedata/common/LevelExpInfo.h"
#include "screens/player/header/PlayerHeaderPanel.h"
#include "screens/player/header/ResourceFlights.h"
#include "ui/bars/ProgressGroup.h"

namespace Fizzwick2 {

/// The header's two levels, the player's and a venue's. They animate from the snapshots to the saved values, and hand
/// the levels that they cross to the level-up screen.
class ExperienceGauges : public Component {
public:
    /// Takes the snapshots that are missing, and shows what they hold.
    void Open();
    void ShowIfFallen();
    /// These resolve when the gain has been shown, and its level-up window closed. Requests take turns.
    Promise HandleXPPromise(Vec2 source, bool fromMapRoot);
    Promise HandlePPPromise(Vec2 source, bool fromMapRoot);
    bool IsBusy() const { return _lastRequest.IsPending(); }
    /// Keeps a snapshot from which a level has been crossed that nobody has celebrated yet.
    void TakeSnapshots();

private:
    void OnEnable() override;
    Promise Enqueue(Routine request);
    Routine AnimatePlayer(Vec2 source, bool fromMapRoot);
    Routine AnimateVenue(Vec2 source, bool fromMapRoot);
    Routine CountUpPlayer(OnResourceEarned burst, LevelExpInfo from, LevelExpInfo to);
    Routine CountUpVenue(OnResourceEarned burst, LevelExpInfo from, LevelExpInfo to);
    void ShowPlayer(const LevelExpInfo& info);
    void ShowVenue(const LevelExpInfo& info);
    void ShowVenueSnapshot();

    Ref<ResourceFlights> _flights;
    Ref<LevelIconProgressGroup> _xpLevel;
    Ref<LevelProgressGroup> _ppLevel;
    Ref<PlayerHeaderPanel> _venuePPPanel;
    LevelExpInfo _shownPlayer;
    LevelExpInfo _shownVenue;
    Promise _lastRequest;
    RoutineHandle _playerCountUp;
    RoutineHandle _venueCountUp;

    REFLECT(ExperienceGauges, Component, _flights, _xpLevel, _ppLevel, _venuePPPanel);
};

}  // namespace Fizzwick2
