#pragma once

#include <array>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "guidance/dialogue/DialogueData.h"

namespace Fizzwick2 {

/// An object for each of the four places on the stage, from left to right.
struct StageAnchors {
    std::array<Ref<GameObject>, 4> anchors;

    /// Null for a position that is not on the stage.
    Ref<GameObject> At(StagePosition position) const;

    static StageAnchors FromNode(const Node& node) { return {Read<decltype(anchors)>(node)}; }
};

/// A figure that enters, speaks and leaves on cue.
class DialogueActor : public Component {
public:
    const std::string& ActorID() const { return _actorID; }
    const Term& ActorNameKey() const { return _nameKey; }
    Color NametagColor() const { return _nametagColor; }
    StagePosition CurrentPosition() const { return _currentPosition; }
    bool HasExpression(std::string_view expressionID) const { return _actorSpine->HasAnimation(expressionID); }

    void SetExpression(std::string_view expressionID);
    void SetFocus(bool focused);
    void SetStage(Ref<GameObject> stageParent, StagePosition position);
    void ExitStage() { _stageAnimator->SetTrigger("Hide"); }
    void ExitAndUnload();

private:
    std::string _actorID;
    Term _nameKey;
    float _unfocusedScale = 0.9f;
    float _focusedScale = 1;
    Color _unfocusedColor = Color::Hex(0x9a8aa8);
    Color _focusedColor;
    Color _nametagColor;
    bool _loopsExpressions = false;  ///< For figures whose expressions are moods rather than gestures.
    Ref<SkeletonGraphic> _actorSpine;
    Ref<Animator> _stageAnimator;

    StagePosition _currentPosition = StagePosition::BACKSTAGE;

    REFLECT(DialogueActor, Component, _actorID, _nameKey, _unfocusedScale, _focusedScale, _unfocusedColor,
            _focusedColor, _nametagColor, _loopsExpressions, _actorSpine, _stageAnimator);
};

/// The speaker's name, on the panel's edge below them.
class DialogueNametag : public Component {
public:
    void SetNametag(std::string name, Color color, StagePosition position);

private:
    Ref<Label> _nameText;
    Ref<Image> _nameBackground;
    StageAnchors _namePositions;

    REFLECT(DialogueNametag, Component, _nameText, _nameBackground, _namePositions);
};

}  // namespace Fizzwick2
