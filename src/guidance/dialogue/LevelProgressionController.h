#pragma once

#include "engine/assets/Assets.h"
#include "framework/services/DataController.h"
#include "guidance/dialogue/DialogueTrigger.h"

namespace Fizzwick2 {

class LevelProgressionService;
struct DialogueData;

/// The venue and level being played (both from 0), and whether a story dialogue is due.
class LevelProgressionController : public ControllerOf<LevelProgressionController, LevelProgressionService> {
public:
    void SetVenueLevel(int venue, int level);
    int GetActiveVenue() const;
    int GetActiveLevel() const;

    bool HasDialogue(DialogueTrigger trigger) const { return GetDialogueData(trigger) != nullptr; }
    /// Stays due until the dialogue system records it as played.
    Asset<DialogueData> GetDialogueData(DialogueTrigger trigger) const;
};

}  // namespace Fizzwick2
