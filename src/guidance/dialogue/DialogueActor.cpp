/*
 * Carries out stage directions for the figures of a dialogue and places the speaker's nametag.
 * Positions become anchors through StageAnchors::At, and the nametag hides itself when that gives
 * null. SetStage alone updates the position an actor reports, so an exit leaves it as it was.
 */
#include "guidance/dialogue/DialogueActor.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(DialogueActor);
REGISTER_COMPONENT(DialogueNametag);

Ref<GameObject> StageAnchors::At(StagePosition position) const {
    // LEFT_MOST is 1, so RIGHT_MOST (4) gives index 3, while DO_NOTHING gives -1 and BACKSTAGE
    // gives 4, both out of range.
    const int index = static_cast<int>(position) - static_cast<int>(StagePosition::LEFT_MOST);
    return index >= 0 && index < std::ssize(anchors) ? anchors[index] : nullptr;
}

void DialogueActor::SetExpression(std::string_view expressionID) {
    _actorSpine->SetAnimation(expressionID, _loopsExpressions);
}

void DialogueActor::SetFocus(bool focused) {
    Owner()->SetLocalScale(focused ? _focusedScale : _unfocusedScale);
    _actorSpine->SetColor(focused ? _focusedColor : _unfocusedColor);
}

void DialogueActor::SetStage(Ref<GameObject> stageParent, StagePosition position) {
    Owner()->SetParent(stageParent, false);
    Owner()->SetLocalPosition({0, 0});
    const bool onRight = position == StagePosition::RIGHT_CENTER || position == StagePosition::RIGHT_MOST;
    _stageAnimator->SetTrigger(onRight ? "ShowRight" : "ShowLeft");
    _currentPosition = position;
}

void DialogueActor::ExitAndUnload() {
    constexpr float ExitSeconds = 1;
    ExitStage();
    // The delay gives the Hide animation a second to play before the object goes.
    Destroy(Owner(), ExitSeconds);
}

void DialogueNametag::SetNametag(std::string name, Color color, StagePosition position) {
    _nameText->SetText(std::move(name));
    _nameBackground->SetColor(color);
    const Ref<GameObject> anchor = _namePositions.At(position);
    Owner()->SetActive(static_cast<bool>(anchor));
    if (anchor) Owner()->SetParent(anchor, false);
}

}  // namespace Fizzwick2
