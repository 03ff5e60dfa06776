/*
 * Reads dialogue lines from their written form and checks that a scene can be performed. Each
 * direction in a line goes through ActorAction::FromNode, and Check then compares the directions
 * with the cast, because the player of the scene looks actors up by id without a fallback.
 */
#include "guidance/dialogue/DialogueData.h"

#include <map>
#include <sstream>

#include "guidance/dialogue/DialogueActor.h"

namespace Fizzwick2 {

REGISTER_TABLE(DialogueData);
REGISTER_TABLE(DialogueDataList);

ActorAction ActorAction::FromNode(const Node& node) {
    ActorAction action;
    std::string position;
    // Words are split at whitespace. With two words position stays empty and the actor keeps
    // DO_NOTHING.
    std::istringstream(node.AsText()) >> action.actorID >> action.actorExpressionID >> position;
    if (!position.empty()) ReadInto(Node(position, node.Where()), action.setStagePosition);
    return action;
}

DialogueLine DialogueLine::FromNode(const Node& node) {
    if (node.IsScalar() && node.AsText() == "name") return {DialogueLineType::CHANGE_NAME};
    DialogueLine line{.speakerActorID = Read<ActorAction>(node[1]).actorID, .lineID = Read<Term>(node[0])};
    // Starts at 1, so the speaker's own direction is performed as well as naming the speaker.
    for (std::size_t i = 1; i < node.Size(); ++i) line.actorActions.push_back(Read<ActorAction>(node[i]));
    return line;
}

void DialogueData::Check() const {
    std::map<std::string, Ref<DialogueActor>> cast;
    for (const Asset<Prefab>& prefab : sceneActors) {
        const Ref<DialogueActor> actor = prefab ? prefab->Root()->GetComponent<DialogueActor>() : nullptr;
        // The null test comes first, so ActorID is read only from an actor that was found.
        Require(actor && cast.emplace(actor->ActorID(), actor).second,
                "each scene actor must be a different DialogueActor");
    }
    for (const DialogueLine& line : dialogueLines) {
        for (const auto& [id, expression, position] : line.actorActions) {
            Require(cast.contains(id), "{} directs '{}', who is not among the scene's actors", line.lineID.path, id);
            Require(cast[id]->HasExpression(expression), "{} has no expression '{}'", id, expression);
        }
    }
}

}  // namespace Fizzwick2
