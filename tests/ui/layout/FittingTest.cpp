/*
 * Lays out small trees of nodes and checks the scale or position that the layout components give
 * them after the next frames.
 */
#include "support/WorldTest.h"

using namespace Platform;

namespace {

using FittingTest = Testing::WorldTest;

TEST_F(FittingTest, AScaleFitViewFollowsItsWidthDownToItsLeastScale) {
    Node& view = Make(R"({"size": [800, 10], "ScaleFitView": {"minScale": 0.6}, "children": [{"size": [1000, 10]}]})");
    RunFrames();
    // 800 / 1000 gives 0.8. At a width of 500 the ratio would be 0.5, so minScale holds it at 0.6.
    EXPECT_EQ(view.Child(0).LocalScale(), Vec3(0.8F, 0.8F, 1));
    view.SetSize({500, 10});
    RunFrames();
    EXPECT_EQ(view.Child(0).LocalScale().x, 0.6F);
}

TEST_F(FittingTest, AParallaxLayerTravelsNoFartherThanItsOverhang) {
    const Node& view = Make(R"({"size": [1000, 10], "children": [{"name": "Row", "size": [2000, 10]},
        {"size": [1400, 10], "ScrollParallax": {"targetContent": "Row", "targetViewport": ".."}}]})");
    // The row can travel 1000 and the layer 400, from 200 to -200. A quarter of the way, at -250,
    // the layer has moved 100 and stands at 100; at 50 the row is before its start and the layer
    // stays at 200.
    for (const auto& [scrolled, expected] : {std::pair{50, 200}, {-250, 100}, {-1000, -200}}) {
        view.Child(0).SetAnchoredPosition(Vec2(scrolled, 0));
        RunFrames();
        EXPECT_EQ(view.Child(1).AnchoredPosition().x, expected);
    }
}

} // namespace
