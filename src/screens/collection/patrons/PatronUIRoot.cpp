/*
 * Runs the patron collection: a grid of unlocked patrons followed by locked ones, with a details
 * frame and a level-up frame above it. ReloadScroller builds both lists from the controller's save
 * keys, and FillCell maps a grid entry to one of them. Signals decide which of the two frames is
 * shown and when progress is saved. A tutorial cutout follows the cell of one particular patron,
 * which FillCell finds.
 */
#include "screens/collection/patrons/PatronUIRoot.h"

#include "gamedata/GameDataSignals.h"
#include "gamedata/patrons/PatronDataController.h"
#include "guidance/TutorialSignals.h"
#include "guidance/tutorial/TutorialTriggerController.h"
#include "persistence/PlayerDataController.h"
#include "screens/collection/CollectionSignals.h"
#include "screens/map/MapSignals.h"

namespace Fizzwick2 {
namespace {

const PatronData& PatronCalled(const std::string& saveKey) {
    return PatronDataController::Get().GetPatronDataForSaveKey(saveKey);
}

PatronList::Patrons PatronsCalled(const std::vector<std::string>& saveKeys) {
    PatronList::Patrons patrons;
    for (const std::string& key : saveKeys) patrons.push_back(&PatronCalled(key));
    return patrons;
}

}  // namespace

REGISTER_COMPONENT(PatronUIRoot);

void PatronUIRoot::OnEnable() {
    CollectionUIRoot::OnEnable();
    ReceiveWhileEnabled<PatronUIDidChangeSignal>([this] { SaveOnExit(); });
    ReceiveWhileEnabled<UpdatePatronInfo>([this] { RefreshVisibleCells(); });
    // Details and level-up replace each other: each handler hides the other frame before it shows
    // its own.
    ReceiveWhileEnabled<ShowPatronInfo>([this](const ShowPatronInfo& signal) {
        _levelUpFrame->Hide();
        // The player has now opened a patron, so the cutout that points at one is put away.
        _patronTutorialCutout->Owner()->SetActive(false);
        _detailFrame->Show(PatronCalled(signal.patronSaveKey), signal.playPatronVoice);
    });
    ReceiveWhileEnabled<UpdatePatronLevel>([this](const UpdatePatronLevel& signal) {
        _detailFrame->Hide();
        _levelUpFrame->Show(PatronCalled(signal.saveKey));
    });
}

// The tooltip comes a frame after opening, and only if the player has rewarded ads for the party
// and is to be offered them.
Routine PatronUIRoot::InitializeRoutine() {
    Open();
    ListenToTutorial();
    co_await NextFrame();
    const auto& player = PlayerDataController::Get();
    if (player.HasRewardedAds(Constants::RewardedAdsLocation::PotluckParty) && player.OfferRewardedAds()) {
        _tooltipBubble->ShowTooltip();
    }
}

void PatronUIRoot::LateUpdate() {
    // Copied on each late update, since the cell moves when the grid scrolls. Until FillCell has
    // met the tutorial's patron there is nothing to follow.
    if (_tutorialCell) _patronTutorialCutout->Owner()->SetPosition(_tutorialCell->Position());
}

void PatronUIRoot::ListenToTutorial() {
    const Ref<GameObject> cutout = _patronTutorialCutout->Owner();
    // The step may have become active before this screen began to listen, so its state is read
    // once here and followed by signal afterwards.
    cutout->SetActive(TutorialTriggerController::Get().ActiveVenueUIStep() == VenueUITutorialType::SelectFirstPatron);
    Receive<TutorialActivateVenueUIStep>([cutout](const TutorialActivateVenueUIStep& step) {
        if (step.type == VenueUITutorialType::SelectFirstPatron) cutout->SetActive(true);
    });
    Receive<TutorialMapResetFade>([cutout] { cutout->SetActive(false); });
    Receive<TutorialClosePatronUI>(&PatronUIRoot::CloseForTutorial);
}

void PatronUIRoot::CloseForTutorial() {
    // Close serves only when this screen is on top; underneath another one it is switched off and
    // unloaded directly.
    if (IsOnTop()) return Close();
    Owner()->SetActive(false);
    Unload();
}

void PatronUIRoot::ReloadScroller() {
    _unlockedPatronData = PatronsCalled(PatronDataController::Get().GetUnlockedPatrons());
    _lockedPatronData = PatronsCalled(PatronDataController::Get().GetLockedPatrons());
    // Must come after the lists are filled, as it sorts the unlocked one in place. Each reload
    // thus returns to the alphabetical order.
    SetSortMode(PatronSortMode::Alphabetical);
    SetCounts("term.patron.plural", _unlockedPatronData.size(), _lockedPatronData.size());
}

void PatronUIRoot::SetSortMode(PatronSortMode mode) {
    _sortMode = mode;
    _sortButtonText->SetTerm(mode == PatronSortMode::Rarity ? "sort.rarity" : "sort.name");
    if (mode == PatronSortMode::Rarity) {
        // Stable, so patrons of equal rarity keep the saveKey order that the previous sort gave
        // them. Locked patrons are not sorted in either mode.
        std::ranges::stable_sort(_unlockedPatronData, {}, &PatronData::rarity);
    } else {
        std::ranges::sort(_unlockedPatronData, {}, &PatronData::saveKey);
    }
}

void PatronUIRoot::FillCell(QuillScrollerItem& cell, int entry) {
    const int unlocked = static_cast<int>(_unlockedPatronData.size());
    // With 5 unlocked patrons, entry 4 is the last of them and entry 5 is the first locked one.
    const PatronData& patron = *(entry < unlocked ? _unlockedPatronData[entry] : _lockedPatronData[entry - unlocked]);
    auto& item = dynamic_cast<PatronInfoItem&>(cell);
    item.SetPatronData(patron);
    if (patron.saveKey != PatronList::TutorialRegular) return;
    _tutorialCell = item.ButtonRoot();
    _patronTutorialCutout->SetTarget(_tutorialCell);
}

void PatronUIRoot::RefreshBadge() {
    Publish<RefreshPatronNotif>();
}

void PatronUIRoot::DidPressSortButton() {
    SetSortMode(_sortMode == PatronSortMode::Rarity ? PatronSortMode::Alphabetical : PatronSortMode::Rarity);
    // Sorting changes only the list; the cells show the new order once the grid reloads.
    _gridScroller->ReloadData();
}

void PatronUIRoot::DidPressHostButton() {
    // A press is dropped while another screen covers this one or while it is hiding, so no party
    // scene is loaded from there.
    if (!IsOnTop() || IsHiding()) return;
    _tooltipBubble->HideTooltip();
    LoadSceneNextFrame(SceneType::PatronPartyUI);
}

}  // namespace Fizzwick2
