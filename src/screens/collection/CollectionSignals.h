#pragma once

#include <string>
#include <vector>

#include "gamedata/patrons/PatronTypes.h"

namespace Fizzwick2 {

/// Show a patron's details.
struct ShowPatronInfo {
    std::string patronSaveKey;
    bool playPatronVoice = false;
};

/// Refresh a patron's details.
struct UpdatePatronInfo {
    std::string saveKey;
};

/// The patron list changed.
struct PatronUIDidChangeSignal {};

/// Open the info frame of a patron party.
struct HostPartyInfo {
    PatronPartyType type{};
};

/// Show the patron party frame.
struct ShowPartyFrame {};

/// Hide the patron party frame.
struct HidePartyFrame {};

/// Show the result of a patron party draw.
struct ShowPartyResult {
    PatronPartyType partyType{};
    std::vector<PatronDrawResult> results;
};

/// Hide the party result.
struct HidePartyResult {};

/// Show the party mechanics explanation.
struct ShowMechanics {};

/// Hide the party mechanics explanation.
struct HideMechanics {};

/// The patron-party video was watched.
struct DidWatchPotluckAd {};

/// Show a worker's details.
struct ShowWorkerInfo {
    std::string workerSaveKey;
};

/// Refresh a worker's details.
struct UpdateWorkerInfo {
    std::string workerKey;
};

/// The worker list changed.
struct WorkerUIDidChangeSignal {};

/// A worker item of the summon screen was pressed.
struct DidPressWorkerItem {
    std::string saveKey;
};

/// Close the worker summon screen.
struct CloseWorkerSummon {};

/// The worker level-up or unlock frame closed.
struct CloseWorkerLevelUp {};

}  // namespace Fizzwick2
