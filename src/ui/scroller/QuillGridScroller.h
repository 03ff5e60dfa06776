#pragma once

#include <map>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "ui/scroller/QuillScrollerItem.h"

namespace Quillbyte {

class QuillGridScroller;

/// What a grid scroller shows. A plain grid only needs the first two, and takes its measures from the scroller's
/// `cellSize`, `cellsPerLine`, `spacing` and `padding`.
class IQuillGridScrollerDelegate {
public:
    virtual ~IQuillGridScrollerDelegate() = default;

    virtual int GetNumberOfCells(QuillGridScroller& scroller) = 0;
    /// A cell from `scroller.TakeCell`, filled for that index.
    virtual Ref<QuillScrollerItem> GetCellView(QuillGridScroller& scroller, int cellIndex) = 0;

    virtual int GetLineCount(QuillGridScroller& scroller);
    virtual int GetCellCountForLine(QuillGridScroller& scroller, int line);
    virtual Vec2 GetCellViewSize(QuillGridScroller& scroller, int line);
    virtual Padding GetPaddingOffset(QuillGridScroller& scroller);
    virtual Vec2 GetCellSpacing(QuillGridScroller& scroller);
    virtual Vec2 SnapSpacingVector(QuillGridScroller& /*scroller*/) { return {0, 0}; }
};

enum class CellAlignment { LeftOrTop = 1, Center, RightOrBottom };
REFLECT_ENUM(CellAlignment, LeftOrTop, Center, RightOrBottom);

enum class ScrollDirectionEnum { Vertical, Horizontal };
REFLECT_ENUM(ScrollDirectionEnum, Vertical, Horizontal);

/// One row of a vertical grid, or one column of a horizontal one.
struct LineReference {
    int startingIndex = 0;
    int cellsInRow = 0;
    Vec2 cellSize;
    float offset = 0;     ///< From the content's start to the line's.
    float lineWidth = 0;  ///< Across the scroll axis.
};

/// A list of any length that only keeps cells for the lines in view. It sits beside a ScrollView.
class QuillGridScroller : public Component {
public:
    /// Hears the normalized position along the axis whenever it changes.
    Event<float> OnGridScrollAction;

    /// The list is loaded in the next update, unless ReloadData comes first.
    void SetDelegate(Ref<IQuillGridScrollerDelegate> source);
    /// Asks for everything again, and stays where it is scrolled to.
    void ReloadData();
    /// Goes back to the start.
    void Show() { ScrollToPosition(0); }

    /// A pooled cell of that template, or else a new copy of it.
    template <std::derived_from<QuillScrollerItem> Cell>
    Ref<Cell> TakeCell(const Asset<Prefab>& cellTemplate) {
        return TakeItem(cellTemplate).As<Cell>();
    }
    Ref<QuillScrollerItem> GetUnusedCell(std::string_view key);
    /// Null for a cell that is out of view.
    Ref<QuillScrollerItem> ItemForIndex(int cellIndex) const;
    std::vector<Ref<QuillScrollerItem>> ActiveCellCollection() const;

    int CellCount() const { return _cellCount; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    const std::vector<LineReference>& Lines() const { return _lines; }
    float LengthAlongAxis() const { return _maxListLength; }
    /// The first line that reaches as far as `position`, or the last.
    int GetLineIndexAtPosition(float position) const;

    /// Positions are distances from the start, in either direction of scrolling.
    float ScrollPosition() const;
    float NormalizedOffset() const { return GetNormalizedPositionOfIndex(ScrollPosition()); }
    float GetNormalizedPositionOfIndex(float position) const;
    float GetSnapPosition(float position) const;
    float LinearVelocity() const { return _scrollRect->Velocity()[Along()]; }

    void ScrollToPosition(float position);
    void JumpToLineIndex(int line);
    /// These three glide.
    void ScrollToIndex(int line);
    void Scroll(float normalizedTarget);
    void Snap();
    void SetScrollEnabled(bool enabled);

private:
    friend class IQuillGridScrollerDelegate;

    void Awake() override { Initialize(); }
    void Update() override;

    void Initialize();
    int Along() const { return _scrollDirection == ScrollDirectionEnum::Vertical ? 1 : 0; }
    int Across() const { return 1 - Along(); }
    float MaxScrollable() const;
    float OffsetOfLine(int line) const;
    void SetNormalizedOffset(float normalized);
    Routine Glide(float normalizedTarget);
    void SnapIfSlow();

    void MeasureLines();
    void OnScrolled();
    void RefreshVisibleLines();
    void AddLine(int line);
    void PlaceCell(GameObject& cell, const LineReference& line, int place) const;
    void Recycle(const std::vector<Ref<QuillScrollerItem>>& cells);
    Ref<QuillScrollerItem> TakeItem(const Asset<Prefab>& cellTemplate);

    ScrollDirectionEnum _scrollDirection = ScrollDirectionEnum::Vertical;
    CellAlignment _cellAlignment = CellAlignment::Center;
    bool _snap = false;
    float _snapVelocityThreshold = 0.5f;
    Vec2 _cellSize{100, 100};
    int _cellsPerLine = 1;
    Vec2 _spacing;
    Padding _padding;

    Ref<IQuillGridScrollerDelegate> _delegate;
    Ref<ScrollView> _scrollRect;
    Ref<GameObject> _content;
    Ref<GameObject> _recycledCellViewContainer;
    bool _reloadData = false;
    int _cellCount = 0;
    float _snapSpacing = 0;
    float _maxListLength = 0;
    float _maxLineLength = 0;
    std::vector<LineReference> _lines;
    std::map<int, std::vector<Ref<QuillScrollerItem>>> _activeCells;  ///< By line.
    std::vector<Ref<QuillScrollerItem>> _recycled;
    RoutineHandle _snapRoutine;

    REFLECT(QuillGridScroller, Component, _scrollDirection, _cellAlignment, _snap, _snapVelocityThreshold, _cellSize,
            _cellsPerLine, _spacing, _padding);
};

}  // namespace Quillbyte
