/*
 * Passes each request on to the service, which holds the state and picks the dialogue.
 */
#include "guidance/dialogue/LevelProgressionController.h"

#include "guidance/dialogue/LevelProgressionService.h"

namespace Fizzwick2 {

// Both count from 0. The service adds 1 to each when it looks up a level's dialogue.
void LevelProgressionController::SetVenueLevel(int venue, int level) {
    Service().activeVenue = venue;
    Service().activeLevel = level;
}

int LevelProgressionController::GetActiveVenue() const {
    return Service().activeVenue;
}

int LevelProgressionController::GetActiveLevel() const {
    return Service().activeLevel;
}

Asset<DialogueData> LevelProgressionController::GetDialogueData(DialogueTrigger trigger) const {
    return Service().DueDialogue(trigger);
}

}  // namespace Fizzwick2
