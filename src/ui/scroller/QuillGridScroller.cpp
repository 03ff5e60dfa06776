/*
 * Shows a long grid with cells for the visible lines only. A reload asks the delegate for the
 * measures of each line and stores its offset along the scroll axis. Scrolling then finds the
 * visible range from those offsets, recycles the lines that left and asks the delegate for the
 * cells of lines that entered. Along() and Across() index into a Vec2, so the same arithmetic
 * serves both directions. SetDelegate only marks the data as stale, and scroll events are ignored
 * until ReloadData has measured the new lines.
 */
#include "ui/scroller/QuillGridScroller.h"

namespace Quillbyte {

namespace {

/// The padding before and after the content on an axis; the vertical axis runs downwards here.
Vec2 PaddingOn(const Padding& padding, int axis) {
    return axis == 0 ? Vec2(padding.left, padding.right) : Vec2(padding.top, padding.bottom);
}

}  // namespace

REGISTER_COMPONENT(QuillScrollerItem);
REGISTER_COMPONENT(QuillGridScroller);

// Rounds up so that a partly filled line counts: 10 cells at 4 per line give (10 + 3) / 4 = 3. The
// divisor _cellsPerLine must not be 0.
int IQuillGridScrollerDelegate::GetLineCount(QuillGridScroller& scroller) {
    return (GetNumberOfCells(scroller) + scroller._cellsPerLine - 1) / scroller._cellsPerLine;
}

// The last line reports a full count too; AddLine stops at the real number of cells.
int IQuillGridScrollerDelegate::GetCellCountForLine(QuillGridScroller& scroller, int) {
    return scroller._cellsPerLine;
}
Vec2 IQuillGridScrollerDelegate::GetCellViewSize(QuillGridScroller& scroller, int) {
    return scroller._cellSize;
}
Padding IQuillGridScrollerDelegate::GetPaddingOffset(QuillGridScroller& scroller) {
    return scroller._padding;
}
Vec2 IQuillGridScrollerDelegate::GetCellSpacing(QuillGridScroller& scroller) {
    return scroller._spacing;
}

// SetDelegate, SetScrollEnabled and ScrollToPosition call this as well, so they work before Awake.
// Later calls return at once.
void QuillGridScroller::Initialize() {
    if (_scrollRect) return;
    // Must be set before SetScrollEnabled below, which calls Initialize again and relies on the
    // check above to return.
    _scrollRect = GetComponent<ScrollView>();
    _content = GameObject::Create("Content", Owner());
    // Anchored to the middle of the starting edge, so that an anchored position of 0 is the start
    // of the list.
    const Vec2 start = Along() == 1 ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
    _content->SetPlacement({.anchorMin = start, .anchorMax = start, .pivot = start});
    _recycledCellViewContainer = GameObject::Create("Recycled Cells", Owner());
    // Cells parented to an inactive container are hidden without being deactivated one by one.
    _recycledCellViewContainer->SetActive(false);

    _scrollRect->SetContent(_content);
    SetScrollEnabled(true);
    _scrollRect->onValueChanged.Add(this, &QuillGridScroller::OnScrolled);
    _scrollRect->onBeginDrag.Add(this, [this] { _snapRoutine.Stop(); });
    _scrollRect->onEndDrag.Add(this, &QuillGridScroller::SnapIfSlow);
}

void QuillGridScroller::SetScrollEnabled(bool enabled) {
    Initialize();
    _scrollRect->SetHorizontal(enabled && Along() == 0);
    _scrollRect->SetVertical(enabled && Along() == 1);
}

void QuillGridScroller::SetDelegate(Ref<IQuillGridScrollerDelegate> source) {
    Initialize();
    _delegate = source;
    _reloadData = true;
}

void QuillGridScroller::Update() {
    if (_reloadData) ReloadData();
}

void QuillGridScroller::ReloadData() {
    // Without a delegate the mark stays set, so the load waits for one.
    if (!_delegate) return;
    // Cleared before the offset is set below, because OnScrolled does nothing while it is set.
    _reloadData = false;
    // Emptying the map makes RefreshVisibleLines ask for each visible line anew, even one that was
    // already shown.
    for (const auto& [line, cells] : std::exchange(_activeCells, {})) Recycle(cells);
    MeasureLines();
    SetNormalizedOffset(NormalizedOffset());  // The list may have become too short for where it was.
}

void QuillGridScroller::MeasureLines() {
    const int lineCount = _delegate->GetLineCount(*this);
    // The answers overwrite the scroller's own fields. The delegate's default methods return these
    // same fields, which leaves them unchanged.
    _padding = _delegate->GetPaddingOffset(*this);
    _spacing = _delegate->GetCellSpacing(*this);
    _snapSpacing = _delegate->SnapSpacingVector(*this).x;
    _cellCount = _delegate->GetNumberOfCells(*this);

    _lines.clear();
    float end = PaddingOn(_padding, Along()).x;
    float widest = 0;
    for (int index = 0, firstCell = 0; index < lineCount; ++index) {
        const int cells = _delegate->GetCellCountForLine(*this, index);
        const Vec2 size = _delegate->GetCellViewSize(*this, index);
        const float offset = index > 0 ? end + _spacing[Along()] : end;
        const float width = static_cast<float>(cells) * (size + _spacing)[Across()] - _spacing[Across()];
        _lines.push_back({firstCell, cells, size, offset, width});
        firstCell += cells;
        end = offset + size[Along()];
        widest = std::max(widest, width);
    }

    const Vec2 sides = PaddingOn(_padding, Across());
    _maxListLength = end + PaddingOn(_padding, Along()).y;
    _maxLineLength = widest + sides.x + sides.y;
    _content->SetSize(Along() == 1 ? Vec2(_maxLineLength, _maxListLength) : Vec2(_maxListLength, _maxLineLength));
}

void QuillGridScroller::OnScrolled() {
    if (!_delegate || _reloadData) return;
    OnGridScrollAction(NormalizedOffset());
    SnapIfSlow();
    RefreshVisibleLines();
}

void QuillGridScroller::RefreshVisibleLines() {
    if (_lines.empty()) return;
    const float start = ScrollPosition() - _spacing[Along()] / 2;
    const int first = GetLineIndexAtPosition(start);
    const int last = GetLineIndexAtPosition(start + Owner()->Size()[Along()]);
    // Leaving lines go first, so that their cells are in the pool when AddLine asks for new ones.
    std::erase_if(_activeCells, [&](const auto& placed) {
        const bool leaves = placed.first < first || placed.first > last;
        if (leaves) Recycle(placed.second);
        return leaves;
    });
    for (int line = first; line <= last; ++line) {
        if (!_activeCells.contains(line)) AddLine(line);
    }
}

void QuillGridScroller::AddLine(int lineIndex) {
    const LineReference line = _lines[lineIndex];
    // Sibling order follows the index, so that cells overlap the same way however they came into view.
    int sibling = 0;
    for (const auto& [other, cells] : _activeCells) sibling += other < lineIndex ? static_cast<int>(cells.size()) : 0;

    for (int place = 0; place < line.cellsInRow && line.startingIndex + place < _cellCount; ++place) {
        const Ref<QuillScrollerItem> cell = _delegate->GetCellView(*this, line.startingIndex + place);
        cell->SetCellIndex(line.startingIndex + place);
        cell->Owner()->SetParent(_content, false);
        cell->Owner()->SetSiblingIndex(sibling + place);
        PlaceCell(*cell->Owner(), line, place);
        _activeCells[lineIndex].push_back(cell);
        // Called last, when the cell already has its index, parent and place.
        cell->OnScrollerInsert();
    }
}

void QuillGridScroller::PlaceCell(GameObject& cell, const LineReference& line, int place) const {
    const Vec2 sides = PaddingOn(_padding, Across());
    // _maxLineLength includes both side paddings. With paddings of 10 and a widest line of 310 it
    // is 330, so a line of 205 has 125 to spare and is inset by 10, 62.5 or 115.
    const float spare = _maxLineLength - line.lineWidth;
    const float inset = _cellAlignment == CellAlignment::LeftOrTop ? sides.x
                        : _cellAlignment == CellAlignment::Center  ? spare / 2
                                                                   : spare - sides.y;
    Vec2 middle = line.cellSize / 2.0f;
    middle[Along()] += line.offset;
    middle[Across()] += inset + static_cast<float>(place) * (line.cellSize + _spacing)[Across()];
    cell.SetPlacement(
        {.position = {middle.x, -middle.y}, .sizeDelta = line.cellSize, .anchorMin = {0, 1}, .anchorMax = {0, 1}});
}

// Leaves _activeCells alone; the callers drop the lines from it themselves.
void QuillGridScroller::Recycle(const std::vector<Ref<QuillScrollerItem>>& cells) {
    for (const Ref<QuillScrollerItem>& cell : cells) {
        cell->Owner()->SetParent(_recycledCellViewContainer, false);
        _recycled.push_back(cell);
    }
}

Ref<QuillScrollerItem> QuillGridScroller::GetUnusedCell(std::string_view key) {
    const auto pooled = std::ranges::find_if(_recycled, [key](const auto& cell) { return cell->Key() == key; });
    if (pooled == _recycled.end()) return nullptr;
    // Copied before the erase, which invalidates the iterator.
    const Ref<QuillScrollerItem> cell = *pooled;
    _recycled.erase(pooled);
    return cell;
}

Ref<QuillScrollerItem> QuillGridScroller::TakeItem(const Asset<Prefab>& cellTemplate) {
    const std::string& given = cellTemplate->Root()->GetComponent<QuillScrollerItem>()->Key();
    const std::string& key = given.empty() ? cellTemplate->Root()->Name() : given;
    Ref<QuillScrollerItem> cell = GetUnusedCell(key);
    if (!cell) cell = Instantiate<QuillScrollerItem>(cellTemplate, _content);
    // Stored on the cell so that, once recycled, it is found again under the same key, even if the
    // template only has a name.
    cell->_key = key;
    cell->Owner()->SetParent(_content, false);  // Active, so that filling it can start routines and animations.
    return cell;
}

Ref<QuillScrollerItem> QuillGridScroller::ItemForIndex(int cellIndex) const {
    for (const Ref<QuillScrollerItem>& cell : ActiveCellCollection()) {
        if (cell->CellIndex() == cellIndex) return cell;
    }
    return nullptr;
}

// Cells come in rising index order, because the map is sorted by line.
std::vector<Ref<QuillScrollerItem>> QuillGridScroller::ActiveCellCollection() const {
    std::vector<Ref<QuillScrollerItem>> all;
    for (const auto& [line, cells] : _activeCells) all.insert(all.end(), cells.begin(), cells.end());
    return all;
}

// The binary search needs line ends that never fall, which holds while sizes and spacing are not
// negative. An empty list gives 0, which is not a valid index then, so callers check for that.
int QuillGridScroller::GetLineIndexAtPosition(float position) const {
    const auto reaching = std::partition_point(_lines.begin(), _lines.end(), [&](const LineReference& line) {
        return line.offset + line.cellSize[Along()] < position;
    });
    return std::max(0, std::min(static_cast<int>(reaching - _lines.begin()), LineCount() - 1));
}

float QuillGridScroller::MaxScrollable() const {
    return std::max(0.0f, _maxListLength - Owner()->Size()[Along()]);
}

float QuillGridScroller::OffsetOfLine(int line) const {
    return _lines.empty() ? 0 : _lines[std::clamp(line, 0, LineCount() - 1)].offset;
}

float QuillGridScroller::ScrollPosition() const {
    // Scrolling on moves the content up or to the left, so y grows but x falls.
    return Along() == 1 ? _content->AnchoredPosition().y : -_content->AnchoredPosition().x;
}

float QuillGridScroller::GetNormalizedPositionOfIndex(float position) const {
    const float share = InverseLerp(0, MaxScrollable(), position);
    return Along() == 1 ? 1 - share : share;
}

float QuillGridScroller::GetSnapPosition(float position) const {
    const int line = GetLineIndexAtPosition(position);
    // Past the farthest scroll position a line cannot be brought to the start, so the list rests
    // at its end.
    if (line > 0 && position > MaxScrollable()) return GetNormalizedPositionOfIndex(MaxScrollable());
    return GetNormalizedPositionOfIndex(OffsetOfLine(line) - _snapSpacing);
}

void QuillGridScroller::SetNormalizedOffset(float normalized) {
    const float position = (Along() == 1 ? 1 - normalized : normalized) * MaxScrollable();
    _content->SetAnchoredPosition(Along() == 1 ? Vec2(0, position) : Vec2(-position, 0));
    OnScrolled();
}

void QuillGridScroller::ScrollToPosition(float position) {
    Initialize();
    // The normalized position depends on the list's length, so a pending reload has to come first.
    if (_reloadData) ReloadData();
    _snapRoutine.Stop();
    _scrollRect->StopMovement();
    SetNormalizedOffset(GetNormalizedPositionOfIndex(position));
    if (_snap) Snap();
}

void QuillGridScroller::JumpToLineIndex(int line) {
    Log::Info("Jumping to line index {}", line);
    if (_reloadData) ReloadData();
    ScrollToPosition(OffsetOfLine(line));
}

void QuillGridScroller::ScrollToIndex(int line) {
    if (_reloadData) ReloadData();
    Scroll(GetNormalizedPositionOfIndex(OffsetOfLine(line)));
}

void QuillGridScroller::Scroll(float normalizedTarget) {
    _scrollRect->StopMovement();
    if (!Owner()->IsActiveInHierarchy()) return SetNormalizedOffset(normalizedTarget);
    RestartRoutine(_snapRoutine, Glide(Clamp01(normalizedTarget)));
}

Routine QuillGridScroller::Glide(float normalizedTarget) {
    constexpr float CloseEnough = 0.25f;  // Canvas units.
    // Each frame covers a share of what is left: at a rate of 0.1, 100 units become 90, then 81.
    // That alone would never arrive, so the loop stops when close and the last step lands on the
    // target.
    while (std::abs(NormalizedOffset() - normalizedTarget) * MaxScrollable() > CloseEnough) {
        SetNormalizedOffset(Lerp(NormalizedOffset(), normalizedTarget, _scrollRect->DecelerationRate()));
        co_await NextFrame();
    }
    SetNormalizedOffset(normalizedTarget);
}

void QuillGridScroller::Snap() {
    if (_lines.empty()) return;
    Scroll(GetSnapPosition(ScrollPosition() + _snapSpacing + _lines.front().cellSize[Along()] / 2));
}

void QuillGridScroller::SnapIfSlow() {
    const float speed = std::abs(LinearVelocity());
    // A speed of 0 is left out, so offsets set while the list rests do not start a snap through
    // OnScrolled.
    if (_snap && !_scrollRect->IsDragging() && speed > 0 && speed <= _snapVelocityThreshold) Snap();
}

}  // namespace Quillbyte
