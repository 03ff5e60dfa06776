#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"
#include "framework/Prelude.h"
#include "guidance/dialogue/DialogueTrigger.h"

namespace Fizzwick2 {

/// One scene of the story.
struct DialogueData : Table {
    /// What the save remembers it by once it has played.
    std::string dialogueID;

    REFLECT(DialogueData, Table, dialogueID);
};

struct LevelDialogueData {
    int level = 0;  ///< From 1.
    DialogueTrigger trigger = DialogueTrigger::LevelStart;
    Asset<DialogueData> data;

    REFLECT_RECORD(LevelDialogueData, level, trigger, data);
};

struct VenueDialogueData {
    int venue = 0;  ///< From 1.
    std::vector<LevelDialogueData> levelDialogueList;

    REFLECT_RECORD(VenueDialogueData, venue, levelDialogueList);
};

struct MapDialogueData {
    int venueCompleted = 0;  ///< From 0.
    int levelCompleted = 0;  ///< How many levels in a row.
    Asset<DialogueData> data;

    REFLECT_RECORD(MapDialogueData, venueCompleted, levelCompleted, data);
};

/// Where in the game each dialogue plays.
struct DialogueDataList : Table {
    std::vector<VenueDialogueData> venueDialogueList;
    /// The first that is due plays first.
    std::vector<MapDialogueData> mapDialogueList;

    REFLECT(DialogueDataList, Table, venueDialogueList, mapDialogueList);
};

}  // namespace Fizzwick2
