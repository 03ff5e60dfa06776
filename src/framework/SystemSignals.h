#pragma once

// The hand-shakes of start-up, in the order in which they happen, and the requests to the system as a whole.

namespace Quillbyte {

struct SystemManagerLoaded {};
struct SystemServicesLoaded {};
struct SystemLoadLocalData {};
struct SystemLocalDataLoaded {};
struct SystemLocalSaveLoaded {
    int slotNumber = 0;
};
struct SystemLoadOnlineData {};
struct SystemOnlineDataLoaded {};

/// The player's data was reset; every service is told.
struct SystemResetData {};
/// The player's data changed underneath the game, which decides afresh where to start.
struct SystemReloadData {};
struct SystemQuitGameConfirmed {};
struct SystemBackButtonPressed {};
/// Toggles the quit dialog.
struct ExitGamePrompted {};

}  // namespace Quillbyte
