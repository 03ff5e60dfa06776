/*
 * Runs the party screen as a state machine with one state per page. Signals become events, the
 * transition table picks the next state, and a state's entry shows its page through Turn, which
 * also records it in _currentFrame for hiding, closing and the back key. InitializeRoutine starts
 * the machine and so fills _currentFrame, which CloseUI then uses without a check. Both ways of
 * closing bypass the machine, so they do for themselves what a state's exit would have done.
 */
#include "screens/collection/parties/PatronPartyUIRoot.h"

#include "framework/QuillManager.h"
#include "guidance/TutorialSignals.h"
#include "screens/collection/CollectionSignals.h"
#include "screens/player/HeaderSignals.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {
namespace {

constexpr std::string_view SHOW_PARTYINFO = "HostPartyInfo";
constexpr std::string_view SHOW_PARTYFRAME = "ShowPartyFrame";
constexpr std::string_view SHOW_MECHANICS = "ShowMechanics";
constexpr std::string_view SHOW_RESULTS = "ShowResults";
constexpr std::string_view HIDE_MECHANICS = "HideMechanics";
constexpr std::string_view HIDE_RESULTS = "HideResults";

}  // namespace

REGISTER_COMPONENT(PatronPartyUIRoot);

void PatronPartyUIRoot::OnEnable() {
    UIRoot::OnEnable();
    ReceiveWhileEnabled<HidePartyFrame>(&PatronPartyUIRoot::CloseUI);
    ReceiveWhileEnabled<TutorialClosePatronUI>(&PatronPartyUIRoot::CloseForTutorial);
    ReceiveWhileEnabled<ShowPartyFrame>([this] { _fsm.SendEvent(SHOW_PARTYFRAME); });
    ReceiveWhileEnabled<ShowMechanics>([this] { _fsm.SendEvent(SHOW_MECHANICS); });
    ReceiveWhileEnabled<HideMechanics>([this] { _fsm.SendEvent(HIDE_MECHANICS); });
    ReceiveWhileEnabled<HidePartyResult>([this] { _fsm.SendEvent(HIDE_RESULTS); });
    // The party is handed over before the event, because entering Info shows the page, which must
    // know its party by then. A signal that arrives while the screen is hiding is dropped.
    ReceiveWhileEnabled<HostPartyInfo>([this](const HostPartyInfo& signal) {
        if (IsHiding()) return;
        _infoFrame->SetParty(signal.type);
        _fsm.SendEvent(SHOW_PARTYINFO);
    });
    ReceiveWhileEnabled<ShowPartyResult>([this](const ShowPartyResult& signal) {
        _resultsFrame->SetResults(signal.partyType, signal.results);
        _fsm.SendEvent(SHOW_RESULTS);
    });
}

Routine PatronPartyUIRoot::InitializeRoutine() {
    _infoFrame->Initialize();
    ShowUI();
    PrepareFsm();
    QuillManager::RegisterSequenceWindow(this);
    co_await NextFrame();
}

void PatronPartyUIRoot::PrepareFsm() {
    const auto hideHeader = [] { Publish<HidePlayerHeader>(); };
    const auto showHeader = [] { Publish<ShowPlayerHeader>(); };
    // Reads _currentFrame when it runs, not when it is built, so one lambda serves three states. A
    // state's exit must therefore run before the next entry, where Turn overwrites the field.
    const auto hidePage = [this] { _currentFrame->Hide(); };

    _fsm.AddState("Party").OnEnter([this] { Turn(_partyFrame); }).OnEnter(showHeader).OnExit([this] {
        _partyFrame->AnimatedHide();
    });
    _fsm.AddState("Info").OnEnter([this] { Turn(_infoFrame); }).OnExit(hidePage);
    _fsm.AddState("Results")
        .OnEnter([this] { Turn(_resultsFrame); })
        .OnEnter(hideHeader)
        .OnExit(hidePage)
        .OnExit(showHeader)
        .OnExit([] { AudioManager::Get().StopPartyBGM(); });
    _fsm.AddState("Mechanics")
        .OnEnter([this] { Turn(_mechanicsFrame); })
        .OnEnter(hideHeader)
        .OnExit(hidePage)
        .OnExit(showHeader);
    // Party leads only to Info, and both Results and Mechanics are entered only from there. Their
    // own Hide events lead back to Info.
    _fsm.AddTransitions({
        {"Party", SHOW_PARTYINFO, "Info"},
        {"Info", SHOW_PARTYFRAME, "Party"},
        {"Info", SHOW_MECHANICS, "Mechanics"},
        {"Info", SHOW_RESULTS, "Results"},
        {"Results", SHOW_PARTYINFO, "Info"},
        {"Results", SHOW_PARTYFRAME, "Party"},
        {"Results", HIDE_RESULTS, "Info"},
        {"Mechanics", SHOW_PARTYINFO, "Info"},
        {"Mechanics", SHOW_PARTYFRAME, "Party"},
        {"Mechanics", HIDE_MECHANICS, "Info"},
    });
    _fsm.Start("Party");
}

void PatronPartyUIRoot::Turn(Ref<PartyPage> page) {
    _currentFrame = page;
    page->Show();
}

bool PatronPartyUIRoot::TryCloseWindow() {
    // The page decides what the back key does. The answer is true even if no page was there to
    // take it.
    if (_currentFrame && _currentFrame->IsActiveAndEnabled()) _currentFrame->TryPressBack();
    return true;
}

void PatronPartyUIRoot::CloseUI() {
    _currentFrame->AnimatedHide();
    Publish<HidePlayerHeader>();
    HideAndUnload();
    QuillManager::RemoveSequenceWindow(this);
}

void PatronPartyUIRoot::CloseForTutorial() {
    // The machine is not moved here, so the Results exit that otherwise stops the music does not
    // run.
    if (_fsm.IsIn("Results")) AudioManager::Get().StopPartyBGM();
    Owner()->SetActive(false);
    UnloadToLastMarked();  // Left on the stack, it would cover the map for good.
}

}  // namespace Fizzwick2
