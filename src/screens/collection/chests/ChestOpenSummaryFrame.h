#pragma once

#include "screens/collection/chests/ChestDrawItem.h"
#include "ui/frames/BaseFrame.h"
#include "ui/scroller/QuillGridScroller.h"

namespace Fizzwick2 {

/// A chest's rewards in a scrolling grid, with patrons as the collection shows them. No screen opens it at present; its
/// template is collection/chest_summary.
class ChestOpenSummaryFrame : public BaseFrame, public IQuillGridScrollerDelegate {
public:
    void ShowResults(std::vector<ChestDrawTypeInfo> rewards);

    int GetNumberOfCells(QuillGridScroller& /*scroller*/) override { return static_cast<int>(_rewards.size()); }
    Ref<QuillScrollerItem> GetCellView(QuillGridScroller& scroller, int cellIndex) override;

private:
    Ref<QuillGridScroller> _gridScroller;
    Asset<Prefab> _patronTemplate;
    Asset<Prefab> _normalTemplate;

    std::vector<ChestDrawTypeInfo> _rewards;

    REFLECT(ChestOpenSummaryFrame, BaseFrame, _gridScroller, _patronTemplate, _normalTemplate);
};

/// A caption with a chest's kind, untranslated, to go with that grid.
class ChestOpenStartFrame : public BaseFrame {
public:
    void SetChestType(ChestType type) { _caption->SetText(EnumName(type)); }

private:
    Ref<Label> _caption;

    REFLECT(ChestOpenStartFrame, BaseFrame, _caption);
};

}  // namespace Fizzwick2
