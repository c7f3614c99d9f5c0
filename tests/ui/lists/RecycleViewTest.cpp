/*
 * Drags and scrolls a recycling list whose data source is the fixture itself, then checks where
 * items come to rest and how many cells were created. Each cell is named after the item it shows,
 * and that is how the tests find an item's place on the screen.
 */
#include "ui/lists/RecycleView.h"

#include "support/WorldTest.h"

using namespace Platform;
using namespace Revizidur::UI::Views;

namespace {

class RecycleViewTest : public Testing::WorldTest, public IRecycleViewDataSource {
protected:
    static constexpr Vec2 Middle{1200, 900};

    /// A list 500 square, inside a view that scrolls sideways.
    void Build(int itemCount, bool vertical = true) {
        // Middle is the centre of exactly this screen size, so the two must change together.
        screen.Resize(2400, 1800);
        // Set before the list gets its data source, which answers with this count.
        count = itemCount;
        root = Make(fmt::format(R"({{"Canvas": {{}}, "GraphicRaycaster": {{}},
            "ScrollView": {{"content": "Page", "horizontal": true}}, "children": [
            {{"name": "Page", "size": [5000, 500], "children": [{{"size": [500, 500], "Image": {{}},
                "NestedRecycleView": {{"content": "Rows", "recycleViewLayout": ".", "vertical": {}}},
                "RecycleView{}Layout": {{"content": "Rows", "spacing": 10}},
                "children": [{{"name": "Rows", "anchor": "{}", "RecycleViewContent": {{}}}}]}}]}}]}})",
                                vertical, vertical ? "Vertical" : "Horizontal", vertical ? "top" : "left"));
        list = root->GetInChildren<RecycleView>();
        list->SetDataSource(this);
        RunFrames();
    }

    int NumberOfItems() const override { return count; }
    float ItemHeight() const override { return 100; }
    float ItemWidth() const override { return 100; }
    void SetView(Node& view, int index) override { view.SetName(std::to_string(index)); }

    Node& CreateView() override {
        ++created;
        return world.Scene().AddChild("Cell");
    }

    /// Where the leading edge of an item is, from the middle of the screen.
    Vec2 PlaceOf(int item) { return Vec2(Ref<Node>(root->Search(std::to_string(item)))->Position()) - Middle; }

    Ref<Node> root;
    Ref<RecycleView> list;
    int count = 0;
    int created = 0;
};

TEST_F(RecycleViewTest, TenThousandRowsCoastOnSixCells) {
    Build(10000);
    Drag(Middle, Middle + Vec2(0, 800));
    const float released = list->Content().Position();
    RunFor(6);
    const float rest = list->Content().Position();
    EXPECT_GT(rest, released + 1500);
    // A row of 100 and its spacing of 10 repeat every 110. The list's top edge is 250 above the
    // middle, so row n starts at 250 + rest - 110 * n.
    const int first = FloorToInt(rest / 110);
    EXPECT_NEAR(PlaceOf(first).y, 250 + rest - 110.0F * first, 0.1);

    // This is past the end, so the list has to spring back until the last row's bottom lies at
    // -250 and its top at -150. The tolerance is wider here because floats above a million are
    // 0.125 apart.
    list->Content().SetPositionWithoutNotify(10000 * 110);
    RunFor(2);
    EXPECT_NEAR(PlaceOf(9999).y, -150, 0.5);
    // The position is above a million by now, yet the content node itself stays near its origin.
    EXPECT_LT(std::abs(list->Content().GetNode().AnchoredPosition().y), 1000);
    // A window of 500 touches at most six rows: from 95 to 595 it cuts row 0 and row 5.
    EXPECT_EQ(created, 6);
}

TEST_F(RecycleViewTest, AHorizontalListRunsLeftwards) {
    Build(20, false);
    Drag(Middle, Middle - Vec2(900, 0), 3);
    RunFor(6);
    // The last item ends at the right edge, 250 from the middle, and so begins at 150.
    EXPECT_NEAR(PlaceOf(19).x, 150, 0.1);
}

TEST_F(RecycleViewTest, AShortListSpringsBackAndSidewaysDragsGoToItsParent) {
    Build(3);
    // Three rows take 320 of the 500, so there is nowhere to scroll and a pull either way returns
    // to 0.
    for (const float pull : {-200, 200}) {
        Drag(Middle, Middle + Vec2(0, pull));
        RunFor(2);
        EXPECT_NEAR(list->Content().Position(), 0, 0.01);
    }
    EXPECT_EQ(root->Find("Page")->AnchoredPosition().x, 0);

    // Mostly sideways, so the whole drag goes to the page and its vertical part doesn't move the
    // list.
    Drag(Middle, Middle + Vec2(300, 100));
    EXPECT_NEAR(list->Content().Position(), 0, 0.01);
    EXPECT_GT(root->Find("Page")->AnchoredPosition().x, 200);
}

} // namespace
