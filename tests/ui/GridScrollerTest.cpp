/*
 * Runs the grid scroller in a 400-unit view, with a delegate that reports a settable count and
 * hands out cells of one prefab. Fill has to come first in a test, since the helpers reach through
 * the scroller it finds. A line holds four items: 5 padding + 4 cells of 90 + 3 gaps of 10 + 5
 * padding make 400.
 */
#include "support/EngineTest.h"
#include "ui/scroller/QuillGridScroller.h"

namespace {

using namespace Quillbyte;

struct Shelf : Object, IQuillGridScrollerDelegate {
    int GetNumberOfCells(QuillGridScroller&) override { return count; }
    Ref<QuillScrollerItem> GetCellView(QuillGridScroller& scroller, int) override {
        return scroller.TakeCell<QuillScrollerItem>(cell);
    }

    int count = 0;
    Asset<Prefab> cell = Prefab::FromContent(Bake::ParseYaml("{name: Cell, QuillScrollerItem: }"));
};

struct GridScroller : Testing::EngineTest {
    void Fill(int count, std::string_view settings = "direction: Vertical") {
        Build("{Camera: }");
        const auto canvas = Build(fmt::format(
            "{{Canvas: , children: [{{use: ui/grid, with: {{size: 400, cell: 90, spacing: 10, padding: 5, {}}}}}]}}",
            settings));
        scroller = canvas->GetComponentInChildren<QuillGridScroller>();
        shelf.count = count;
        scroller->SetDelegate(&shelf);
        Step();
    }

    std::size_t CellsAlive() const { return scroller->GetComponentsInChildren<QuillScrollerItem>(true).size(); }
    Vec2 PlaceInView(int index) const {
        // The item must have a cell at the moment, so ask for an index that is in view.
        return scroller->Owner()->InverseTransformPoint(scroller->ItemForIndex(index)->Owner()->Position());
    }

    Shelf shelf;
    Ref<QuillGridScroller> scroller;
};

TEST_F(GridScroller, TenThousandItemsScrollWithAScreenfulOfCells) {
    Fill(10'001);
    // The first cell's centre is 5 + 45 in from the view's corner at (-200, 200).
    EXPECT_LT(glm::distance(PlaceInView(0), Vec2(-150, 150)), 0.1f);

    scroller->GetComponent<ScrollView>()->SetVelocity({0, 9000});
    RunFor(3);
    EXPECT_GT(scroller->ScrollPosition(), 3000);
    scroller->ScrollToIndex(2500);
    RunFor(3);
    EXPECT_LT(glm::distance(PlaceInView(10'000), Vec2(-150, -150)), 0.1f);
    EXPECT_FALSE(scroller->ItemForIndex(10'001));
    // Four lines fill the view, and two more are allowed for.
    EXPECT_LE(CellsAlive(), 4 * 6);
}

TEST_F(GridScroller, AReloadKeepsThePlaceUnlessTheListShrankPastIt) {
    Fill(100, "direction: Horizontal");
    scroller->JumpToLineIndex(10);
    scroller->ReloadData();
    EXPECT_NEAR(PlaceInView(40).x, -155, 0.1f);

    for (const int count : {3, 0}) {
        shelf.count = count;
        scroller->ReloadData();
        scroller->ScrollToIndex(5);
        RunFor(1);
        EXPECT_EQ(scroller->ScrollPosition(), 0);
        EXPECT_EQ(scroller->ActiveCellCollection().size(), count);
    }
}

}  // namespace
