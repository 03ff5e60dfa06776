/*
 * Decides which story dialogue is due. Initialize indexes the level dialogues by venue, level and
 * trigger, and DueDialogue looks there with the active venue and level. The map's dialogues stay
 * in their list and are chosen by the player's overall progress. Both ways leave out what the
 * player data lists as played.
 */
#include "guidance/dialogue/LevelProgressionService.h"

#include <algorithm>

#include "gamedata/venues/VenueDataController.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {
namespace {

// Goes by dialogueID alone, so entries that share an ID count as played together.
bool WasPlayed(const DialogueData& dialogue) {
    const auto& played = PlayerDataController::Get().PlayerTutorialData().DialoguePlayed();
    return std::ranges::find(played, dialogue.dialogueID) != played.end();
}

}  // namespace

REGISTER_COMPONENT(LevelProgressionService);

void LevelProgressionService::Initialize() {
    for (const auto& [venue, dialogues] : _dialogueData->venueDialogueList) {
        // The first entry of a venue wins. A later one is dropped whole, not merged.
        if (_dialogueDictionary.contains(venue)) {
            Log::Error("Duplicate venue was found in VenueDialogueList. Venue: {}", venue);
            continue;
        }
        DialoguesByLevel& levels = _dialogueDictionary[venue];
        for (const auto& [level, trigger, data] : dialogues) {
            // emplace leaves an existing entry alone and returns false in second, so the first
            // dialogue for a trigger stays and the duplicate is logged.
            if (levels[level].emplace(trigger, data).second) continue;
            Log::Error("Dialogue Data already exists for Venue {} - Level {} at trigger {}", venue, level,
                       EnumName(trigger));
        }
    }
}

Asset<DialogueData> LevelProgressionService::DueDialogue(DialogueTrigger trigger) const {
    if (trigger == DialogueTrigger::WorldMapLoaded) return DueMapDialogue();
    const auto dialogue = LevelDialogue(trigger);
    return dialogue && !WasPlayed(*dialogue) ? dialogue : nullptr;
}

Asset<DialogueData> LevelProgressionService::LevelDialogue(DialogueTrigger trigger) const {
    // The dictionary is keyed from 1: active venue 0 and level 2 look up venue 1, level 3.
    const int venue = activeVenue + 1;
    const int level = activeLevel + 1;
    if (!_dialogueDictionary.contains(venue)) {
        Log::Info("No Dialogue Data for venue {}", venue);
    } else if (const auto& levels = _dialogueDictionary.at(venue); !levels.contains(level)) {
        Log::Info("No DIalogue Data for venue {} level {}", venue, level);
    } else if (const auto& triggers = levels.at(level); !triggers.contains(trigger)) {
        Log::Info("No DIalogue Data for venue {} level {} trigger {}", venue, level, EnumName(trigger));
    } else {
        return triggers.at(trigger);
    }
    return nullptr;
}

Asset<DialogueData> LevelProgressionService::DueMapDialogue() const {
    auto& venues = VenueDataController::Get();
    const int furthestVenue = venues.FurthestVenueCompleted();
    const int levelsCompleted = venues.FurthestLevelCompleted(furthestVenue);
    for (const auto& [venue, levels, data] : _dialogueData->mapDialogueList) {
        // List order is priority. The first entry reached and not yet played is returned, and
        // others that are due wait until it is recorded.
        if (furthestVenue >= venue && levelsCompleted >= levels && !WasPlayed(*data)) return data;
    }
    return nullptr;
}

}  // namespace Fizzwick2
