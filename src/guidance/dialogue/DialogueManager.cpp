/*
 * Plays a dialogue scene from intro to outro through a state machine. Initialize must run before
 * LoadDialogue, since it builds the machine that LoadDialogue sets going. ParseScene takes one
 * line at a time: a spoken line is performed and waits for input, a name line opens the name
 * chooser and then the age prompt, and both return to ParseScene until no line is left. The outro
 * records the scene and announces its completion.
 */
#include "guidance/dialogue/DialogueManager.h"

#include "guidance/TutorialHooks.h"
#include "guidance/dialogue/DialogueSignals.h"
#include "persistence/PlayerDataController.h"
#include "screens/map/NameChooserUISceneData.h"
#include "screens/player/prompts/AgePromptSceneData.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(DialogueManager);

void DialogueManager::Initialize(bool playFade, bool hasLevelStart) {
    _dialoguePanel->Initialize();
    _dialoguePanel->onDialogueStepDone.Add(this, [this] { _dialogueFsm.SendEvent("DialoguePanelDone"); });
    _fadeImage->SetAlpha(playFade ? 1 : 0);
    _mainCanvas->SetActive(hasLevelStart);
    BuildMachine();
    Receive<NameChooserUIClosedSignal>([this] { _dialogueFsm.SendEvent("SceneWaitForName"); });
}

void DialogueManager::BuildMachine() {
    Fsm& fsm = _dialogueFsm;
    fsm.AddState("Inactive");
    fsm.AddState("Start").OnEnter([this] { StartRoutine(PlayIntro()); });
    fsm.AddState("ParseScene").OnEnter(this, &DialogueManager::ParseScene);
    fsm.AddState("PlayingScene");
    // Reached when the panel reports it is done, or by SceneContinue while it is still busy.
    // SkipText covers the second case, so one SceneContinue cuts the text short and the next moves
    // to the following line.
    fsm.AddState("WaitingForInput").OnEnter([this] { _dialoguePanel->SkipText(); });
    fsm.AddState("WaitingForName").OnEnter([this] { StartRoutine(AskForName()); });
    fsm.AddState("WaitingForAge").OnEnter([this] { StartRoutine(AskForAge()); });
    fsm.AddState("End").OnEnter([this] { StartRoutine(PlayOutro()); });
    fsm.AddTransitions({
        {"Inactive", "StartDialogue", "Start"},
        {"Start", "InitializationDone", "ParseScene"},
        {"ParseScene", "PlaySceneNormal", "PlayingScene"},
        {"ParseScene", "PlayShowNameChange", "WaitingForName"},
        {"ParseScene", "DialogueEnd", "End"},
        {"PlayingScene", "DialoguePanelDone", "WaitingForInput"},
        {"PlayingScene", "SceneContinue", "WaitingForInput"},
        {"WaitingForInput", "SceneContinue", "ParseScene"},
        {"WaitingForName", "SceneWaitForName", "WaitingForAge"},
        {"WaitingForAge", "SceneWaitForAge", "ParseScene"},
        {"End", "UnloadEnd", "Inactive"},
    });
    // Start and End have no SkipAndEnd, so a skip cannot cut into the intro or run the outro
    // twice.
    for (const char* state : {"ParseScene", "PlayingScene", "WaitingForInput", "WaitingForName", "WaitingForAge"}) {
        fsm.GetState(state)->AddTransition("SkipAndEnd", "End");
    }
    fsm.Start("Inactive");
}

// Only Inactive takes StartDialogue, so the scene before must have ended. The fields are set first
// because the event begins the intro that reads them.
void DialogueManager::LoadDialogue(Asset<DialogueData> dialogue, DialogueTrigger trigger) {
    _activeDialogue = std::move(dialogue);
    _activeTrigger = trigger;
    _dialogueFsm.SendEvent("StartDialogue");
}

void DialogueManager::InitializeDialogueData() {
    // A scene that ended a level leaves its actors on stage, so they are cleared here.
    UnloadActors();
    for (const Asset<Prefab>& prefab : _activeDialogue->sceneActors) {
        // LEFT_MOST only gives the new figure a parent. It counts as BACKSTAGE until a line calls
        // SetStage.
        const auto actor = Instantiate<DialogueActor>(prefab, _stage.At(StagePosition::LEFT_MOST));
        _activeActors[actor->ActorID()] = actor;
    }
    _nextLine = 0;
    _summaryText->SetTerm(_activeDialogue->dialogueSummary.path);
}

Routine DialogueManager::PlayIntro() {
    co_await NextFrame();
    _mainCanvas->SetActive(true);
    InitializeDialogueData();
    // The backdrop goes from opaque to clear here, so the dimming below starts from 0 with or
    // without this step.
    if (_activeDialogue->playFadeIn) {
        co_await FadeBackdrop(1, 0, FADE_IN_DURATION);
        co_await Seconds(BLUR_DURATION);
    }
    Publish(LightingVisibilitySignal{false, BLUR_DURATION});
    co_await FadeBackdrop(0, FADE_BACKGROUND_VALUE, BLUR_DURATION);
    co_await NextFrame();
    _dialogueFsm.SendEvent("InitializationDone");
}

void DialogueManager::ParseScene() {
    if (_nextLine == _activeDialogue->dialogueLines.size()) {
        Log::Info("No More Lines");
        return _dialogueFsm.SendEvent("DialogueEnd");
    }
    // Moves on before an event is sent, so the next visit reads the following line.
    const DialogueLine& line = _activeDialogue->dialogueLines[_nextLine++];
    if (line.lineType == DialogueLineType::CHANGE_NAME) return _dialogueFsm.SendEvent("PlayShowNameChange");
    PerformLine(line);
    _dialogueFsm.SendEvent("PlaySceneNormal");
}

void DialogueManager::PerformLine(const DialogueLine& line) {
    // Parsed only now, since the player may have given their name a line ago.
    _dialoguePanel->SetText(
        ParseDialogueLine(line.lineID.Translate(), ShownName(PlayerDataController::Get().CurrentPlayerName())));
    for (const auto& [id, expression, position] : line.actorActions) {
        DialogueActor& actor = *_activeActors.at(id);
        actor.SetExpression(expression);
        // DO_NOTHING and BACKSTAGE both give a null anchor: the first leaves the figure where it
        // stands, the second makes it exit.
        if (const Ref<GameObject> anchor = _stage.At(position)) actor.SetStage(anchor, position);
        if (position == StagePosition::BACKSTAGE) actor.ExitStage();
    }
    for (const auto& [id, actor] : _activeActors) actor->SetFocus(id == line.speakerActorID);
    const DialogueActor& speaker = *_activeActors.at(line.speakerActorID);
    // Comes after the actions, so a speaker who moves in this line gets the nametag at the new
    // place.
    _dialogueNametag->SetNametag(speaker.ActorNameKey().Translate(), speaker.NametagColor(), speaker.CurrentPosition());
}

// Sends no event itself. The chooser's closing signal, received since Initialize, moves the
// machine on.
Routine DialogueManager::AskForName() {
    co_await NextFrame();
    LoadScenePromise(SceneType::NameChooserUI, NameChooserUISceneData(false));
}

Routine DialogueManager::AskForAge() {
    co_await NextFrame();
    const Deferred answered;
    LoadScenePromise(SceneType::AgePromptUI, AgePromptSceneData(answered));
    co_await answered;
    _dialogueFsm.SendEvent("SceneWaitForAge");
}

Routine DialogueManager::PlayOutro() {
    // Skipping also leads here, so a skipped scene counts as played.
    RecordDialogue();
    if (_activeTrigger == DialogueTrigger::LevelStart) Publish(LightingVisibilitySignal{true, BLUR_DURATION});
    if (_activeTrigger == DialogueTrigger::LevelEnd) {
        co_await NextFrame();  // The stage stays as it is until the loading screen covers it.
    } else {
        _dialoguePanel->Hide();
        UnloadActors();
        co_await FadeBackdrop(FADE_BACKGROUND_VALUE, 0, BLUR_DURATION);
        _mainCanvas->SetActive(false);
    }
    // Sent before the completion is published, so that a listener which loads another dialogue
    // finds the machine back in Inactive.
    _dialogueFsm.SendEvent("UnloadEnd");
    Publish<OnDialogueCompleted>();
}

void DialogueManager::RecordDialogue() const {
    auto& player = PlayerDataController::Get();
    auto& played = player.PlayerTutorialData().DialoguePlayed();
    if (std::ranges::count(played, _activeDialogue->dialogueID) > 0) return;
    played.push_back(_activeDialogue->dialogueID);
    player.Save(SaveDataType::SoftData);
}

void DialogueManager::UnloadActors() {
    // The map is emptied before the figures begin to leave, so new actors can fill it while the
    // old ones play their exit.
    for (const auto& [id, actor] : std::exchange(_activeActors, {})) actor->ExitAndUnload();
}

Routine DialogueManager::FadeBackdrop(float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        _fadeImage->SetAlpha(Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
    }
    // Lands exactly on the target. Over 1 second with frames of 0.4, the loop sets the alpha at 0,
    // 0.4 and 0.8 and stops at 1.2. With 0 seconds the loop, and its division, is passed over.
    _fadeImage->SetAlpha(to);
}

}  // namespace Fizzwick2
