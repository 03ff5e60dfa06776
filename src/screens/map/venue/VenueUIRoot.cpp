/*
 * Runs the venue screen, where one grid scroller serves four tabs. OpenVenue sets the venue,
 * builds both shelves and switches tab; ShowTab then reloads the grid, which asks back through the
 * delegate methods for counts, sizes and cells. Those methods answer for CurrentTab(), so it
 * decides what a cell index means. Signals about resources, upgrades and claims lead to Refresh,
 * which recomputes the tab figures and refills the active cells in place. Everything that reads
 * the venue depends on OpenVenue having run, and _isShown guards the signal handlers that could
 * come earlier.
 */
#include "screens/map/venue/VenueUIRoot.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "framework/QuillManager.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/stats/StatsDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "guidance/TutorialSignals.h"
#include "persistence/PlayerDataSignals.h"
#include "screens/map/MapSignals.h"
#include "screens/map/OpenLevelDetails.h"
#include "screens/map/shop/ShopInfoUI.h"
#include "screens/map/venue/VenueUILevelSelectItem.h"
#include "screens/map/venue/VenueUIQuestItem.h"
#include "screens/map/venue/VenueUIShopItem.h"
#include "screens/player/HeaderSignals.h"

namespace Fizzwick2 {

namespace {

// Cells per line, the size of a cell and the gap between cells, for one tab.
struct GridLayout {
    int cellsPerLine;
    Vec2 cellSize;
    float spacing;
};

/// By tab.
const std::array<GridLayout, 4> Layouts{
    {{5, {168, 202}, 20}, {4, {228, 317.5f}, 5}, {4, {228, 317.5f}, 5}, {1, {906, 175}, 20}}};
// Size of the last line of the level tab, which holds the special modes.
const Vec2 ModesRowSize{968, 210};

// The reference leads into the controller's own list, and quest cells keep pointers to its
// elements.
const std::vector<VenueQuestData>& QuestsOf(const VenueData& venue) {
    return StatsDataController::Get().VenueQuestsForVenue(venue.VenueID());
}

}  // namespace

REGISTER_COMPONENT(VenueUIRoot);

Routine VenueUIRoot::InitializeRoutine() {
    _controller->controllerDelegate = this;

    Receive<OpenVenueSignal>([this](const OpenVenueSignal& open) { OpenVenue(open.venue, _controller->defaultTab); });
    Receive<DidPressLevelDetailsUpgrades>([this](const DidPressLevelDetailsUpgrades& press) {
        const int tab = press.upgrades == UpgradesToShow::Furnishings ? TabFurnishings : TabShopItems;
        // With a venue already on screen only the tab changes and press.venue is not looked at;
        // otherwise the venue is opened at that tab.
        _isShown && !IsHiding() ? _controller->SwitchTab(tab, true) : OpenVenue(press.venue, tab);
    });
    Receive<ShowLevelDetails>([this](const ShowLevelDetails& level) {
        StartRoutine(OpenLevelDetails({level.venueID, level.leveIndex, LevelDetailsSource::LevelList}));
    });
    Receive<OnShopItemUpgradePress>(
        [this](const OnShopItemUpgradePress& press) { OpenShopWindow(TabShopItems, press.index); });
    Receive<OnFurnishingUpgradePress>(
        [this](const OnFurnishingUpgradePress& press) { OpenShopWindow(TabFurnishings, press.index); });

    // These can arrive before a venue was ever opened, which Refresh checks for itself.
    Receive<UpdateResourceEvent>(&VenueUIRoot::Refresh);
    Receive<OnShopItemUpgrade>(&VenueUIRoot::Refresh);
    Receive<OnFurnishingUpgrade>(&VenueUIRoot::Refresh);
    Receive<ClaimedVenueQuest>(&VenueUIRoot::Refresh);

    Receive<TutorialActivateVenueUIStep>(
        [this](const TutorialActivateVenueUIStep& step) { RevealForTutorial(step.type); });
    Receive<TutorialCloseVenueUI>(&VenueUIRoot::CloseVenueUI);
    co_await NextFrame();
}

// Also used to go from one venue straight to another, so it resets all that belongs to the former
// one.
void VenueUIRoot::OpenVenue(int venueID, int tab) {
    const VenueData& venue = Expect(VenueDataController::Get().VenueDataForIndex(venueID), "venue");
    _currentVenueData = &venue;
    _isShown = true;
    _shopItems = {ShopEntry::All(venue, ShopPurchaseType::ShopItem), Recommender(venue.shopItemRecommendations)};
    _furnishings = {ShopEntry::All(venue, ShopPurchaseType::Furnishing), Recommender(venue.furnishingRecommendations)};

    Publish(ShowVenuePPExperience{venueID});
    Publish<HideMapButtons>();
    ShowUI();
    // The screen stays loaded and comes through here at each opening, so an earlier registration
    // is taken away before the new one.
    QuillManager::RemoveSequenceWindow(this);
    QuillManager::RegisterSequenceWindow(this);

    _venueTitle->SetTerm(venue.venueName);
    _venueDescription->SetTerm(venue.venueDescription);
    _venuePicture->SetSprite(venue.picture);
    // Without this reset, ShowTab would store the former venue's scroll position over the zeros
    // set next.
    _lastIndex.reset();
    for (const auto& each : _tabs) each->scrollPosition = 0;
    _levelSelectScroller->SetDelegate(this);
    _controller->SwitchTab(tab, true);
    // Comes last, since it needs the shelves and the venue, and brings the recommendations up to
    // date before refilling the cells.
    Refresh();
}

void VenueUIRoot::CloseVenueUI() {
    // _isShown stays true until the hiding has ended, so IsHiding is needed to stop a second
    // close.
    if (!_isShown || IsHiding()) return;
    TooltipBubble::HideLastTooltip();
    Publish<DidShowMap>();
    HideUI([this] {
        _isShown = false;
        Publish<ShowMapButtons>();
        Publish<HideVenuePPExperience>();
    });
}

bool VenueUIRoot::TryCloseWindow() {
    CloseVenueUI();
    // True while the screen is still hiding, because _isShown is cleared in the callback of
    // HideUI; false if no venue was open.
    return _isShown;
}

void VenueUIRoot::PoppedToTop() {
    // Another window may have changed the header meanwhile, so the venue's experience is asked for
    // again.
    if (_isShown) Publish(ShowVenuePPExperience{_currentVenueData->VenueID()});
}

void VenueUIRoot::SelectTab(int index) {
    _controller->SwitchTab(index);
}

void VenueUIRoot::ShowTab(TabController& /*controller*/, int tabIndex) {
    for (int index = 0; const auto& tab : _tabs) tab->SelectTab(index++ == tabIndex);
    // The position of the tab being left must be read before ReloadData changes the grid's
    // content.
    if (_lastIndex) _tabs[*_lastIndex]->scrollPosition = _levelSelectScroller->ScrollPosition();
    _lastIndex = tabIndex;
    _levelSelectScroller->ReloadData();
    // Each tab thus returns to where it was left, or to 0 after a venue has just been opened.
    _levelSelectScroller->ScrollToPosition(_tabs[tabIndex]->scrollPosition);
}

int VenueUIRoot::GetNumberOfCells(QuillGridScroller& /*scroller*/) {
    // With a ClassicIndex of 20, cells 0 to 19 are levels and challenges and cell 20 holds the
    // modes.
    if (CurrentTab() == TabLevel) return _currentVenueData->ClassicIndex() + 1;  // The two modes share a cell.
    return CurrentTab() == TabQuests ? std::ssize(QuestsOf(*_currentVenueData))
                                     : std::ssize(ShelfOf(CurrentTab()).entries);
}

int VenueUIRoot::GetLineCount(QuillGridScroller& scroller) {
    const int perLine = Layouts[CurrentTab()].cellsPerLine;
    // Rounds up: 21 cells at 5 per line give (21 + 4) / 5 = 5 lines, and no cells give 0.
    return (GetNumberOfCells(scroller) + perLine - 1) / perLine;
}

int VenueUIRoot::GetCellCountForLine(QuillGridScroller& scroller, int line) {
    const int perLine = Layouts[CurrentTab()].cellsPerLine;
    return std::min(perLine, GetNumberOfCells(scroller) - line * perLine);
}

Vec2 VenueUIRoot::GetCellViewSize(QuillGridScroller& scroller, int line) {
    // The whole last line gets this size, which suits a modes cell standing alone there, so
    // ClassicIndex has to be a multiple of the cells per line.
    const bool isModesRow = CurrentTab() == TabLevel && line == GetLineCount(scroller) - 1;
    return isModesRow ? ModesRowSize : Layouts[CurrentTab()].cellSize;
}

Vec2 VenueUIRoot::GetCellSpacing(QuillGridScroller& /*scroller*/) {
    return Vec2(Layouts[CurrentTab()].spacing);
}

Ref<QuillScrollerItem> VenueUIRoot::GetCellView(QuillGridScroller& scroller, int cellIndex) {
    const auto cell = scroller.TakeCell<QuillScrollerItem>(TemplateFor(cellIndex));
    FillCell(cell, cellIndex);
    return cell;
}

// On the level tab the index runs through normal levels, then challenges, then the modes: with 15
// normal levels and a ClassicIndex of 20, these are 0 to 14, 15 to 19, and 20.
const Asset<Prefab>& VenueUIRoot::TemplateFor(int cellIndex) const {
    if (CurrentTab() == TabQuests) return _questPrefabItem;
    if (CurrentTab() != TabLevel) return _shopPrefabItem;
    if (cellIndex < _currentVenueData->NormalLevelCount()) return _levelSelectPrefabItem;
    return cellIndex < _currentVenueData->ClassicIndex() ? _challengeSelectPrefabItem : _endlessPrefabItem;
}

// Goes by the cell's type, so it serves new cells and refills alike. The type must match what
// TemplateFor picked for this index; whatever is no level, modes or quest cell is taken for a shop
// cell.
void VenueUIRoot::FillCell(Ref<QuillScrollerItem> cell, int cellIndex) {
    const VenueData& venue = *_currentVenueData;
    if (const auto level = cell.As<VenueUILevelSelectItem>()) return level->SetLevelData(venue, cellIndex);
    if (const auto modes = cell.As<VenueUISpecialModesRow>()) return modes->SetSpecialData(venue);
    if (const auto quest = cell.As<VenueUIQuestItem>())
        return quest->LoadQuestData(venue.VenueID(), QuestsOf(venue).at(cellIndex));

    const Shelf& shelf = ShelfOf(CurrentTab());
    const ShopEntry& entry = shelf.entries.at(cellIndex);
    cell.As<VenueUIShopItem>()->SetData(entry, shelf.recommender.Recommends(entry));
}

void VenueUIRoot::Refresh() {
    // Before the first opening there is no venue to read, and the updates below would follow a
    // null pointer.
    if (!_isShown) return;
    UpdateVenueValues();
    UpdateShelfValues(TabShopItems);
    UpdateShelfValues(TabFurnishings);
    UpdateQuestValues();
    // Averages the progress that the four calls above have just set, so it must follow them.
    UpdateTotals();
    for (const auto& cell : _levelSelectScroller->ActiveCellCollection()) FillCell(cell, cell->CellIndex());
}

void VenueUIRoot::UpdateVenueValues() {
    const auto& venues = VenueDataController::Get();
    const int venueID = _currentVenueData->VenueID();
    // Stars and completed challenges count together towards the venue's total.
    _tabs[TabLevel]->SetTabProgress(venues.GetTotalLevelStars(venueID) + venues.GetTotalChallengesCompleted(venueID),
                                    _currentVenueData->TotalStars());
}

void VenueUIRoot::UpdateShelfValues(int tab) {
    Shelf& shelf = ShelfOf(tab);
    // Must precede the refilling of cells, which asks the recommender about each entry.
    shelf.recommender.UpdateRecommendedList(shelf.entries);

    int levels = 0, total = 0;
    for (const ShopEntry& entry : shelf.entries) {
        // A locked entry adds to the total but not to the levels: one at level 2 of 3 beside a
        // locked one of 4 gives 2 of 7.
        if (entry.IsUnlocked()) levels += entry.Level();
        total += entry.Data().maxLevel;
    }
    _tabs[tab]->SetTabProgress(levels, total);
    // The badge counts the entries that can be bought now.
    _tabs[tab]->SetNotifInfo(std::ranges::count_if(shelf.entries, &ShopEntry::CanBuy));
}

void VenueUIRoot::UpdateQuestValues() {
    const auto& quests = QuestsOf(*_currentVenueData);
    const auto statusOf = [this](const VenueQuestData& quest) {
        return StatsDataController::Get().StatusForVenueQuest(_currentVenueData->VenueID(), quest.saveKey);
    };
    // Progress counts claimed quests, while the badge counts those completed and still waiting to
    // be claimed.
    _tabs[TabQuests]->SetTabProgress(std::ranges::count(quests, QuestStatus::Claimed, statusOf), std::ssize(quests));
    _tabs[TabQuests]->SetNotifInfo(std::ranges::count(quests, QuestStatus::Completed, statusOf));
}

void VenueUIRoot::UpdateTotals() {
    float mean = 0;
    // Each tab weighs the same, however many entries it has: 1, 0.5, 0.25 and 0.25 over four tabs
    // give 0.5, shown as 50%.
    for (const auto& tab : _tabs) mean += tab->Progress() / std::ssize(_tabs);
    _totalProgressGroup->SetProgress(mean, Format("{0:0.#}%", mean * 100));
}

void VenueUIRoot::OpenShopWindow(int tab, int index) {
    if (!_isShown || IsHiding()) return;
    // The index comes from the pressed cell, and cells follow the order of the shelf's entries.
    const ShopEntry& entry = ShelfOf(tab).entries.at(index);
    entry.MarkSeen();
    _shopInfoUI->ShowData(entry);
}

// Scrolls to the item a tutorial step points at; other steps are ignored. It does not switch tabs,
// so the item's tab has to be the current one for the line to be right.
void VenueUIRoot::RevealForTutorial(VenueUITutorialType step) {
    using enum VenueUITutorialType;
    if (!_isShown || (step != SingleTabletopPurchase && step != ManaShrinePurchase)) return;
    const int tab = step == ManaShrinePurchase ? TabFurnishings : TabShopItems;
    const std::string_view key = step == ManaShrinePurchase ? TUT_MANA_KEY : TUT_TABLETOP_KEY;

    const auto& entries = ShelfOf(tab).entries;
    const auto found =
        std::ranges::find_if(entries, [key](const ShopEntry& entry) { return entry.Data().itemKey == key; });
    _levelSelectScroller->JumpToLineIndex(
        found == entries.end() ? 0 : (found - entries.begin()) / Layouts[tab].cellsPerLine);
}

}  // namespace Fizzwick2
