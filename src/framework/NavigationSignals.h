#pragma once

#include <cstdint>

// Requests to go to the menu, the map or a level, and the milestones of loading them.

namespace Fizzwick2 {

enum class UpgradesToShow { None, ShopItems, Furnishings };

/// What the map should do once it is shown. Also published by itself as the last step of loading the map.
struct OnMapLoadChecks {
    bool openLevelUpgrades = false;
    UpgradesToShow upgradesToShow = UpgradesToShow::None;
    std::uint16_t venue = 0;
    int level = 0;
};

struct EnterMainMenuSignal {};
struct EnterMapSignal {
    OnMapLoadChecks mapLoadData;
};
/// Venue and level count from 0.
struct EnterGameSignal {
    std::uint16_t venue = 0;
    int level = 0;
};

struct MainMenuLoaded {};
/// The map's scenes are loaded, still behind the loading screen.
struct UpdateMap {};
/// The map is in view, after loading or after a screen over it closed.
struct DidShowMap {};
/// The level's scenes are loaded, still behind the loading screen.
struct GameSceneLoaded {};
/// The loading screen is down and the level may begin.
struct StartLevelSignal {};

/// The loading screen with its tips, or the quick one without.
enum class PreloaderType { Default, Quick };

struct WillShowPreloader {
    PreloaderType preloadType = PreloaderType::Default;
    std::uint16_t activeVenue = 0;
    std::uint16_t activeLevel = 0;
};
struct LocalPlayFabIDUpdated {};

/// The spinner that covers the screen while an ad or an account is waited for.
struct ShowAdSpinner {};
struct HideAdSpinner {};

}  // namespace Fizzwick2
