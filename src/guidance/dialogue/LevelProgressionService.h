#pragma once

#include <map>

#include "framework/services/DataService.h"
#include "guidance/dialogue/DialogueData.h"

namespace Fizzwick2 {

/// Holds the venue and level being played, and the schedule of the story.
class LevelProgressionService : public DataService {
public:
    void Initialize() override;

    /// The dialogue that belongs to this moment and has not been played, if any.
    Asset<DialogueData> DueDialogue(DialogueTrigger trigger) const;

    // From 0.
    int activeVenue = 0;
    int activeLevel = 0;

private:
    using DialoguesByLevel = std::map<int, std::map<DialogueTrigger, Asset<DialogueData>>>;

    Asset<DialogueData> LevelDialogue(DialogueTrigger trigger) const;
    Asset<DialogueData> DueMapDialogue() const;

    Asset<DialogueDataList> _dialogueData;
    std::map<int, DialoguesByLevel> _dialogueDictionary;

    REFLECT(LevelProgressionService, DataService, _dialogueData);
};

}  // namespace Fizzwick2
