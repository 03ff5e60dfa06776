/*
 * Keeps the rewards and serves them to the grid as its delegate, one cell per reward. They are
 * stored before the scroller is shown, since both the cell count and the cells are read from them.
 */
#include "screens/collection/chests/ChestOpenSummaryFrame.h"

#include "gamedata/patrons/PatronDataController.h"
#include "screens/collection/patrons/PatronInfoItem.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ChestOpenSummaryFrame);
REGISTER_COMPONENT(ChestOpenStartFrame);

void ChestOpenSummaryFrame::ShowResults(std::vector<ChestDrawTypeInfo> rewards) {
    _rewards = std::move(rewards);
    _gridScroller->SetDelegate(this);
    _gridScroller->Show();
}

Ref<QuillScrollerItem> ChestOpenSummaryFrame::GetCellView(QuillGridScroller& scroller, int cellIndex) {
    const ChestDrawTypeInfo& reward = _rewards.at(cellIndex);
    if (reward.drawType == ChestDrawType::PatronToken) {
        const auto cell = scroller.TakeCell<PatronInfoItem>(_patronTemplate);
        // Looked up by key, so the cell gets the patron's data from the controller and not the
        // tokens of this draw.
        cell->SetPatronData(PatronDataController::Get().GetPatronDataForSaveKey(reward.patronResult.key));
        return cell;
    }
    const auto cell = scroller.TakeCell<QuillScrollerItem>(_normalTemplate);
    cell->GetComponent<ResourceDrawItem>()->SetData(reward);
    return cell;
}

}  // namespace Fizzwick2
