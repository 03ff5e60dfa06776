/*
 * Lays out two counted groups, unlocked and locked, as lines of one grid, and handles opening,
 * closing and saving for the screen around it. A subclass's ReloadScroller reports the sizes
 * through SetCounts; the scroller then asks the delegate methods for lines, cells and views, and
 * EntryAt turns a cell back into an entry for FillCell. The counts have to be set before the
 * scroller reads them, which is why Open and PoppedToTop reload the lists first.
 */
#include "screens/collection/CollectionUIRoot.h"

#include "engine/core/Format.h"
#include "framework/NavigationSignals.h"
#include "framework/QuillManager.h"
#include "persistence/PlayerDataController.h"
#include "screens/player/HeaderSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

constexpr int CellsPerLine = 4;
const Vec2 SeparatorSize{1042, 48};

int LinesFor(int count) {
    // Rounds up, so a partly filled line counts as whole: 5 entries take (5 + 3) / 4 = 2 lines,
    // and 0 take none.
    return (count + CellsPerLine - 1) / CellsPerLine;
}

}  // namespace

void CollectionUIRoot::OnEnable() {
    UIRoot::OnEnable();
    Publish<HidePlayerHeader>();
    _saveOnExit = false;
}

void CollectionUIRoot::OnDestroy() {
    Publish<ShowPlayerHeader>();
}

void CollectionUIRoot::Open() {
    ReloadScroller();
    _gridScroller->SetDelegate(this);
    _gridScroller->Show();
    AddButtonHandler("patronui_close", &CollectionUIRoot::Close);
    Publish<HidePlayerHeader>();
    ShowUI();
    QuillManager::RegisterSequenceWindow(this);
}

void CollectionUIRoot::PoppedToTop() {
    if (!IsActiveAndEnabled()) return;
    ReloadScroller();
    _gridScroller->ReloadData();
}

bool CollectionUIRoot::TryCloseWindow() {
    if (!IsOnTop()) return false;
    Close();
    return true;
}

void CollectionUIRoot::Close() {
    // The exchange clears the flag as it is read, so a second Close neither saves nor refreshes
    // the badge again.
    if (std::exchange(_saveOnExit, false)) {
        PlayerDataController::Get().Save(SaveDataType::SoftData);
        RefreshBadge();
    }
    HideUI([this] { Unload(); });
    QuillManager::RemoveSequenceWindow(this);
}

void CollectionUIRoot::Unload() {
    UnloadToLastMarked([] {
        Publish<ShowPlayerHeader>();
        Publish<DidShowMap>();
    });
}

void CollectionUIRoot::SetCounts(std::string_view headerTerm, std::size_t unlocked, std::size_t locked) {
    _unlockedCount = static_cast<int>(unlocked);
    _lockedCount = static_cast<int>(locked);
    _headerText->SetText(Format("{0} ({1}/{2})", Translate(headerTerm), unlocked, unlocked + locked));
}

void CollectionUIRoot::RefreshVisibleCells() {
    for (const Ref<QuillScrollerItem>& cell : _gridScroller->ActiveCellCollection()) {
        if (const auto entry = EntryAt(cell->CellIndex())) FillCell(*cell, *entry);
    }
}

int CollectionUIRoot::UnlockedLines() const {
    return LinesFor(_unlockedCount);
}

int CollectionUIRoot::LockedLines() const {
    return LinesFor(_lockedCount);
}

std::optional<int> CollectionUIRoot::EntryAt(int cellIndex) const {
    if (cellIndex < _unlockedCount) return cellIndex;
    // With 5 unlocked and 3 locked, cells 0 to 4 are entries, 5 to 7 pad, 8 is the separator, and
    // cell 9 gives 9 - 2 * 4 - 1 = 0, so entry 5. The separator and the padding before it give a
    // negative index.
    const int lockedIndex = cellIndex - UnlockedLines() * CellsPerLine - 1;
    if (lockedIndex >= 0 && lockedIndex < _lockedCount) return _unlockedCount + lockedIndex;
    return std::nullopt;
}

int CollectionUIRoot::GetNumberOfCells(QuillGridScroller& /*scroller*/) {
    // The separator is one cell but a line of its own: 5 unlocked and 3 locked make 3 * 4 + 1 = 13
    // cells in 4 lines. With none locked it is left out.
    return (UnlockedLines() + LockedLines()) * CellsPerLine + (_lockedCount > 0 ? 1 : 0);
}

int CollectionUIRoot::GetLineCount(QuillGridScroller& /*scroller*/) {
    return UnlockedLines() + LockedLines() + (_lockedCount > 0 ? 1 : 0);
}

int CollectionUIRoot::GetCellCountForLine(QuillGridScroller& /*scroller*/, int line) {
    return line == UnlockedLines() ? 1 : CellsPerLine;
}

Vec2 CollectionUIRoot::GetCellViewSize(QuillGridScroller& scroller, int line) {
    return line == UnlockedLines() ? SeparatorSize : IQuillGridScrollerDelegate::GetCellViewSize(scroller, line);
}

Ref<QuillScrollerItem> CollectionUIRoot::GetCellView(QuillGridScroller& scroller, int cellIndex) {
    const auto entry = EntryAt(cellIndex);
    const bool isSeparator = cellIndex == UnlockedLines() * CellsPerLine;
    const auto cell =
        scroller.TakeCell<QuillScrollerItem>(entry ? _itemPrefab : (isSeparator ? _spacerPrefab : _spacePrefab));
    cell->SetCellIndex(cellIndex);
    if (entry) FillCell(*cell, *entry);
    return cell;
}

}  // namespace Fizzwick2
