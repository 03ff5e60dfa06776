// The commands that try the whole game: its economy, and what survives a kill.

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "drive/autoplay/Newcomer.h"
#include "engine/core/Random.h"
#include "framework/NavigationSignals.h"
#include "gamedata/venues/VenueDataController.h"
#include "guidance/dialogue/LevelProgressionController.h"
#include "persistence/PlayerDataController.h"
#include "platform/desktop/DesktopServices.h"

namespace Drive {
namespace {

using namespace Engine;
using namespace Fizzwick2;

void AwaitArrival(Driver& driver) {
    if (!driver.WaitUntil(HasArrived, 60)) throw std::runtime_error("The game is still loading");
}

/// Starts the level again with everything upgraded that it has.
const Command Maxed("maxed", [](Driver& driver, const Arguments&) {
    auto& venues = VenueDataController::Get();
    const int venueID = LevelProgressionController::Get().GetActiveVenue();
    const int played = venues.FurthestLevelCompleted(venueID);
    const VenueData& venue = *venues.VenueDataForIndex(venueID);
    for (const auto& item : venue.shopItems.Items()) {
        if (item.MeetsLevelRequirement(played)) venues.SetShopItemLevel({venueID, item.saveIndex}, item.maxLevel);
    }
    for (const auto& item : venue.furnishings.Items()) {
        if (item.MeetsLevelRequirement(played)) venues.SetFurnishingLevel({venueID, item.saveIndex}, item.maxLevel);
    }
    MessageBroker::Publish(
        EnterGameSignal{static_cast<std::uint16_t>(venueID), LevelProgressionController::Get().GetActiveLevel()});
    driver.Wait(1);
    AwaitArrival(driver);
    return Json();
});

/// Follows the game for a random while, with the network coming and going, kills it, and counts the levels won.
const Command Kills("kills", [](Driver& driver, const Arguments& arguments) {
    constexpr int MostMoves = 60;
    RandomStream random(Runtime::Use<LaunchOptions>().seed);
    int won = 0;
    for (int kill = 0; kill < arguments.Number(0); ++kill) {
        // A level lasts longer than most lives would, so every other life is a long one.
        for (int moves = random.Range(0, MostMoves) * (kill % 2 == 0 ? 1 : 4); moves > 0; --moves) {
            if (random.Range(0, 20) == 0) {
                Platform::DesktopServices::Get().world.network =
                    random.Range(0, 2) == 0 ? Platform::NetStatus::Offline : Platform::NetStatus::NetVerified;
            }
            FollowOnce(driver);
        }
        driver.Wait(random.Range(0.0f, 1.0f));
        won = std::max(won, LevelsWon().value_or(0));
        driver.Restart(Driver::Ending::Kill);
        AwaitArrival(driver);
        if (LevelsWon() < won) throw std::runtime_error(fmt::format("Kill {} lost level {}", kill + 1, won));
    }
    return Json{{"levels", won}};
});

}  // namespace
}  // namespace Drive
