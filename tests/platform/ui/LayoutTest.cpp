/*
 * Builds small trees from JSON, runs frames and compares the rectangles that layout groups, size
 * fitters and aspect fitters give to their nodes. Cells turns world rectangles into positions from
 * the parent's top left, so that the expected numbers read like a page.
 */
#include "support/WorldTest.h"

using namespace Platform;

namespace {

class LayoutTest : public Testing::WorldTest {
protected:
    /// Each child's left, top, width and height, from its parent's top left.
    static std::vector<Rect> Cells(const Node& parent) {
        // World y grows upwards, so the top is the parent's upper edge minus the child's. A child
        // 50 high in the middle of a parent 200 high gets (200 - 50) / 2 = 75.
        std::vector<Rect> cells;
        for (const auto& child : parent.Children()) {
            const Rect rect = child->WorldRect();
            cells.push_back(
                {rect.x - parent.WorldRect().x, parent.WorldRect().Max().y - rect.Max().y, rect.width, rect.height});
        }
        return cells;
    }
};

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
    // Spare room is split evenly unless an alignment is given: three widths of 100 and two gaps of
    // 20 make 340, which leaves 130 on each side of 600. With controlled widths the first child
    // takes its preferred 200, and the other 400 is shared 1 to 3, as 100 and 300. Grid cells of
    // 250 fit twice across, and the flow layout centres its short last row at 250.
    const std::pair<const char*, std::vector<Rect>> cases[] = {
        {R"("HorizontalLayout": {"spacing": 20})", {{130, 75, 100, 50}, {250, 75, 100, 50}, {370, 75, 100, 50}}},
        {R"("VerticalLayout": {"alignment": "BottomRight", "padding": [0, 0, 5, 10]})",
         {{495, 40, 100, 50}, {495, 90, 100, 50}, {495, 140, 100, 50}}},
        {R"("HorizontalLayout": {"controlWidth": true, "controlHeight": true, "expandHeight": true})",
         {{0, 0, 200, 200}, {200, 0, 100, 200}, {300, 0, 300, 200}}},
        {R"("GridLayout": {"cellSize": [250, 80], "spacing": 20})",
         {{40, 10, 250, 80}, {310, 10, 250, 80}, {40, 110, 250, 80}}},
        {R"("GridLayout": {"cellSize": 100, "rows": 2, "fillColumnsFirst": true, "startCorner": "TopRight"})",
         {{300, 0, 100, 100}, {300, 100, 100, 100}, {200, 0, 100, 100}}},
        {R"("FlowLayoutGroup": {"cellSize": 100, "columns": 2})",
         {{200, 0, 100, 100}, {300, 0, 100, 100}, {250, 100, 100, 100}}},
    };
    for (const auto& [group, expected] : cases) {
        const Node& root = Make(R"({"size": [600, 200], "children": [
            {"size": [100, 50], "LayoutElement": {"preferred": [200, -1]}},
            {"size": [100, 50], "LayoutElement": {"flexible": [1, -1]}},
            {"size": [100, 50], "LayoutElement": {"flexible": [3, -1]}}], )" +
                                std::string(group) + "}");
        RunFrames();
        EXPECT_EQ(Cells(root), expected) << group;
    }
}

TEST_F(LayoutTest, ADeepChangeResizesEveryFitterAboveItInOneFrame) {
    Node& root = Make(R"({"VerticalLayout": {"padding": 10}, "ContentSizeFitter": {"height": true}, "children": [
        {"name": "Inner", "VerticalLayout": {}, "ContentSizeFitter": {"height": true}, "children": [
            {"size": [10, 100]}, {"name": "Extra", "size": [10, 40]}]},
        {"name": "Last", "size": [10, 30]}]})");
    RunFrames();
    // The inner group is 100 + 40, and the outer one adds 30 and a padding of 10 at both ends:
    // 190. Without Extra it is 150, and Last moves up to 10 + 100 = 110.
    EXPECT_EQ(root.Size().y, 190);

    root.Search("Extra")->SetActive(false);
    RunFrames();
    EXPECT_EQ(root.Size().y, 150);
    EXPECT_EQ(Cells(root)[1].y, 110);

    root.Find("Last")->SetAnchoredPosition({7, 7});
    // A position set by hand stays until something makes the group arrange its children again, so
    // moving a child must not count as such a change.
    RunFrames(2);
    EXPECT_EQ(root.Find("Last")->AnchoredPosition(), Vec2(7, 7)) << "nothing changed, so nothing is arranged";
}

// The canvas stays 1800 units high and its width follows the screen: 800 by 600 gives 2400, 1500
// by 600 gives 4500. Covering the parent at a ratio of 2 takes the height as the measure in the
// first case, 1800 * 2 = 3600, and the width in the second, 4500 / 2 = 2250.
TEST_F(LayoutTest, ACanvasAndItsFittersFollowTheScreen) {
    const Node& root = Make(R"({"Canvas": {}, "children": [{"AspectFitter": {"ratio": 2, "mode": "CoverParent"}}]})");
    screen.Resize(800, 600);
    RunFrames();
    EXPECT_EQ(root.Size(), Vec2(2400, 1800));
    EXPECT_EQ(root.Child(0).Size(), Vec2(3600, 1800));

    screen.Resize(1500, 600);
    RunFrames();
    EXPECT_EQ(root.Child(0).Size(), Vec2(4500, 2250));
}

} // namespace
