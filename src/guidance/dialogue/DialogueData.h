#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Term.h"
#include "framework/Prelude.h"
#include "guidance/dialogue/DialogueTrigger.h"

namespace Fizzwick2 {

/// One scene of the story.
enum class DialogueLineType { CONVERSATION, CHANGE_NAME };

enum class StagePosition { DO_NOTHING, LEFT_MOST, LEFT_CENTER, RIGHT_CENTER, RIGHT_MOST, BACKSTAGE };
REFLECT_ENUM(StagePosition, DO_NOTHING, LEFT_MOST, LEFT_CENTER, RIGHT_CENTER, RIGHT_MOST, BACKSTAGE);

/// A stage direction, written "lyra happy" or "lyra happy LEFT_MOST".
struct ActorAction {
    std::string actorID;
    std::string actorExpressionID;
    StagePosition setStagePosition = StagePosition::DO_NOTHING;

    static ActorAction FromNode(const Node& node);
};

/// Written as a list: the term, the speaker's stage direction, then anyone else's. The word "name" asks the player's.
struct DialogueLine {
    DialogueLineType lineType = DialogueLineType::CONVERSATION;
    std::string speakerActorID;
    Term lineID;
    std::vector<ActorAction> actorActions;

    static DialogueLine FromNode(const Node& node);
};

struct DialogueData : Table {
    /// What the save remembers it by once it has played.
    std::string dialogueID;

    /// What a player who skips it is told.
    Term dialogueSummary;
    /// It opens from a black screen.
    bool playFadeIn = false;
    std::vector<Asset<Prefab>> sceneActors;
    std::vector<DialogueLine> dialogueLines;

    void Check() const override;

    REFLECT(DialogueData, Table, dialogueID, dialogueSummary, playFadeIn, sceneActors, dialogueLines);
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
