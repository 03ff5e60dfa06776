/*
 * The market window acts as the delegate of its own grid scroller and answers it from one stored
 * listing. Cells and lines are counted separately: two single offers that share a line are two
 * cells but one line.
 */
#pragma once

#include "screens/market/MarketItems.h"
#include "ui/frames/WindowUIRoot.h"
#include "ui/scroller/QuillGridScroller.h"
#include "ui/widgets/DoubleUIButton.h"

namespace Fizzwick2 {

/// Gems from the store and coins for gems, in one list with a tab for each section. ShowMarketSignal opens it.
class MarketUIRoot : public WindowUIRoot, public IQuillGridScrollerDelegate {
public:
    void SelectTab(MarketTabs tab);
    void DidPressBack() override;

    int GetNumberOfCells(QuillGridScroller& /*scroller*/) override { return std::ssize(_listing.marketItems); }
    int GetLineCount(QuillGridScroller& /*scroller*/) override { return std::ssize(_listing.lines); }
    // A line outside the listing throws std::out_of_range, as it does in GetCellViewSize.
    int GetCellCountForLine(QuillGridScroller& /*scroller*/, int line) override {
        return _listing.lines.at(line).offerCount;
    }
    Vec2 GetCellViewSize(QuillGridScroller& scroller, int line) override;
    Ref<QuillScrollerItem> GetCellView(QuillGridScroller& scroller, int cellIndex) override;

private:
    Routine InitializeRoutine() override;
    void DidScroll(float position);
    void BuyGems(const DidPressMarketGemItem& pressed);

    Asset<MarketList> _marketList;
    Ref<DoubleUIButton> _gemsTab;
    Ref<DoubleUIButton> _coinsTab;
    Asset<Prefab> _itemsPrefab;
    Asset<Prefab> _freeOfferPrefab;
    Ref<QuillGridScroller> _gridScroller;
    Ref<MarketConfirmFrame> _confirmFrame;
    // Holds plain pointers into the table behind _marketList, so that table must stay loaded and
    // its offer vectors unchanged while this is in use. It is empty until InitializeRoutine fills
    // it, and both counts are 0 until then.
    MarketListing _listing;

    REFLECT(MarketUIRoot, WindowUIRoot, _marketList, _gemsTab, _coinsTab, _itemsPrefab, _freeOfferPrefab, _gridScroller,
            _confirmFrame, SelectTab);
};

}  // namespace Fizzwick2
