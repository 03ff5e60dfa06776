/*
 * Turns signals into work on the venue items. Initialisation subscribes first and then gives each
 * item its venue data. Later a press on a Play button opens, unlocks or announces a venue, map
 * updates pass a snapshot to its item, and OnMapLoadChecks starts the arrival checks.
 */
#include "screens/map/world/MapRoot.h"

#include "gamedata/venues/VenueDataController.h"
#include "screens/map/MapSignals.h"

namespace Fizzwick2 {

namespace {

const Vec2 AppetizerLift{0, 0.25f};

template <class Signal>
Routine OpenScreen(SceneType screen, Signal show) {
    co_await SceneBehaviour::LoadSceneNextFrame(screen);
    MessageBroker::Publish(show);
}

}  // namespace

REGISTER_COMPONENT(MapRoot);

Routine MapRoot::InitializeRoutine() {
    // Under the loading screen still, whose hiding is part of the arrival.
    _arrival = std::make_unique<Arrival>(this);
    AddButtonHandler(ButtonType::Play, [this](const ButtonClickedSignal& button) { DidPressVenue(button.intValue); });
    Receive<Fizzwick2::UpdateMap>(&MapRoot::UpdateMap);
    Receive<DidShowMap>(&MapRoot::UpdateMap);
    Receive<OnMapLoadChecks>([this](const OnMapLoadChecks& checks) {
        // The first checks take over the Arrival made at loading. That leaves _arrival null, so
        // later checks get one of their own.
        auto arrival = _arrival ? std::move(_arrival) : std::make_unique<Arrival>(this);
        StartRoutine(OnLoadCheckSequence(this, checks, std::move(arrival)));
    });
    Receive<OnAppetizerCollected>([this](const OnAppetizerCollected& collected) {
        if (collected.amount > 0) SpawnAppetizerVFX(*collected.mapItem);
    });

    for (int venue = 0; const auto& item : _venueItems) {
        // Position decides the venue: the first item gets index 0, the second index 1, so the list
        // must follow the venue order.
        item->LoadVenueData(Expect(VenueDataController::Get().VenueDataForIndex(venue++), "venue"));
    }
    co_await NextFrame();
}

void MapRoot::DidPressVenue(int venue) {
    if (venue > Constants::MAX_VENUE_LIMIT) {
        StartRoutine(OpenScreen(SceneType::ComingSoonUI, ShowComingSoon{}));
    } else if (VenueDataController::Get().VenueIsUnlocked(venue)) {
        Publish(OpenVenueSignal{venue});
    } else {
        StartRoutine(OpenScreen(SceneType::VenueUnlockUI, ShowVenueUnlock{venue}));
    }
}

void MapRoot::UpdateMap() {
    auto& venues = VenueDataController::Get();
    const auto snapshot = venues.GetVenueMapInfoSnapshot();
    if (!snapshot) return;
    Log::Info("UPDATE MAP DUE TO SNAPSHOT");
    if (snapshot->VenueID() < std::ssize(_venueItems)) _venueItems[snapshot->VenueID()]->SetSnapshotData(*snapshot);
    // Cleared even when no item matched, so that the next UpdateMap does not build the same
    // furnishings again.
    venues.ClearVenueMapInfoSnapshot();
}

void MapRoot::SpawnAppetizerVFX(const MapVenueItem& item) const {
    Instantiate(_appetizerVFX, item.Owner())->SetPosition(item.Owner()->Position() + AppetizerLift);
}

}  // namespace Fizzwick2
