#pragma once

#include "engine/ui/Label.h"
#include "framework/scenes/ISequenceWindow.h"
#include "framework/scenes/UIRoot.h"
#include "ui/scroller/QuillGridScroller.h"

namespace Fizzwick2 {

/// What the patrons' and the workers' screens share: a grid of four to a line, with those whom the player has above
/// a separator and the rest below it. An entry is a place in that order, not counting the cells that pad a line.
class CollectionUIRoot : public UIRoot, public ISequenceWindow, public IQuillGridScrollerDelegate {
public:
    bool TryCloseWindow() override;

    int GetNumberOfCells(QuillGridScroller& scroller) override;
    int GetLineCount(QuillGridScroller& scroller) override;
    int GetCellCountForLine(QuillGridScroller& scroller, int line) override;
    Vec2 GetCellViewSize(QuillGridScroller& scroller, int line) override;
    Ref<QuillScrollerItem> GetCellView(QuillGridScroller& scroller, int cellIndex) override;

protected:
    /// Reads the lists afresh, and calls SetCounts.
    virtual void ReloadScroller() = 0;
    virtual void FillCell(QuillScrollerItem& cell, int entry) = 0;
    /// Tells the map that fewer are new.
    virtual void RefreshBadge() = 0;

    void OnEnable() override;
    void OnDestroy() override;
    void PoppedToTop() override;

    void Open();
    void Close();
    /// Without the animation.
    void Unload();
    void SetCounts(std::string_view headerTerm, std::size_t unlocked, std::size_t locked);
    void RefreshVisibleCells();
    void SaveOnExit() { _saveOnExit = true; }

    Ref<QuillGridScroller> _gridScroller;
    Ref<Label> _sortButtonText;

private:
    int UnlockedLines() const;
    int LockedLines() const;
    /// Nothing for the separator and for padding.
    std::optional<int> EntryAt(int cellIndex) const;

    Ref<Label> _headerText;
    Asset<Prefab> _itemPrefab;
    Asset<Prefab> _spacerPrefab;  ///< The separator.
    Asset<Prefab> _spacePrefab;

    int _unlockedCount = 0;
    int _lockedCount = 0;
    bool _saveOnExit = false;

    REFLECT(CollectionUIRoot, UIRoot, _gridScroller, _sortButtonText, _headerText, _itemPrefab, _spacerPrefab,
            _spacePrefab);
};

}  // namespace Fizzwick2
