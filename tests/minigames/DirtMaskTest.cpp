/*
 * Checks how a round brush wipes a mask of dirt, in which 255 is untouched and 0 is clear. The
 * brush is first examined ring by ring, then stamped once, then drawn along strokes.
 */
#include "minigames/clean/DirtMask.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>
#include <span>

namespace Com::Pelvanto::Clean {
namespace {

TEST(BrushTest, RingsCoverTheDiscWithoutOverlapping) {
    const Brush brush(35);
    std::vector<size_t> sizes;
    std::set<Brush::Offset> covered;
    for (const Brush::Ring& ring : brush.Pixels()) {
        sizes.push_back(ring.size());
        covered.insert(ring.begin(), ring.end());
    }
    EXPECT_THAT(std::span(sizes).first(8), ::testing::ElementsAre(1, 4, 16, 16, 20, 40, 32, 48));
    // The sizes add up to the number of distinct offsets, so no pixel lies in two rings. Of the
    // 3941 pixels 3853 are within the radius, which is every grid point of that disc, and 88 lie
    // just outside.
    EXPECT_EQ(std::reduce(sizes.begin(), sizes.end()), 3941);
    EXPECT_EQ(covered.size(), 3941);
    EXPECT_EQ(std::ranges::count_if(covered, [](Brush::Offset at) { return at.x * at.x + at.y * at.y <= 35 * 35; }),
              3853);
}

TEST(DirtMaskTest, AStampIsClearInTheMiddleAndFadesOut) {
    DirtMask mask(100, 40);
    mask.Paint({0.9F, 0.9F});
    // The centre 0.9 counts as pixel 0. Rounded up to 1, it would leave x = 35 only 34 pixels
    // away, with 242 instead of 255.
    for (const auto& [x, dirt] : {std::pair(0, 0), {14, 0}, {15, 12}, {22, 97}, {23, 109}, {34, 242}, {35, 255}}) {
        EXPECT_EQ(mask.At(x, 0), dirt) << x;
    }
    mask.Paint({-20, 0});
    EXPECT_EQ(mask.At(10, 0), 0) << "the rim of the brush must not put dirt back";
}

TEST(DirtMaskTest, AStrokeIsJoinedUpButTwoStrokesAreNot) {
    DirtMask mask(400, 10);
    mask.Paint({0, 5});
    mask.Paint({200, 5});
    // Without this the next point would be joined to x = 200 and the dirt at 300 wiped too.
    mask.EndStroke();
    EXPECT_FALSE(mask.IsClean());
    mask.Paint({390, 5});
    EXPECT_EQ(mask.At(100, 5), 0);
    EXPECT_EQ(mask.At(300, 5), 255);
    mask.Paint({330, 5});
    // The brush has not reached the columns between about 235 and 295, so a mask counts as clean
    // with some dirt left.
    EXPECT_TRUE(mask.IsClean());
}

} // namespace
} // namespace Com::Pelvanto::Clean
