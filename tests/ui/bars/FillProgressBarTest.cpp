/*
 * Drives a bar that runs from 20 to 40 and reads back both its value and its image's fill, at rest
 * and while a glide is replaced or cancelled.
 */
#include "ui/bars/FillProgressBar.h"

#include "support/WorldTest.h"

using namespace Platform;
using Com::Pelvanto::Nyra::UI::FillProgressBar;

namespace {

class FillProgressBarTest : public Testing::WorldTest {
protected:
    FillProgressBarTest() { bar.Initialize(20, 40, 0); }

    // Built before the constructor's body runs, so bar can already be initialised there. The other
    // two are looked up in node and must stay below it.
    Node& node = Make(R"({"Image": {}, "FillProgressBar": {"fillImage": ".", "visualMax": 0.9}})");
    FillProgressBar& bar = node.Require<FillProgressBar>();
    Image& image = node.Require<Image>();
};

TEST_F(FillProgressBarTest, OnlyTheMaximumLooksFull) {
    // (39 - 20) / 20 is 0.95, held down to the visualMax of 0.9; 99 lies past the maximum and
    // gives exactly 1.
    Await(bar.ArrangeBar(39, 0.5F));
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.9F);
    Await(bar.ArrangeBar(99, 0.5F));
    EXPECT_EQ(image.FillAmount(), 1);
}

TEST_F(FillProgressBarTest, AGlideThatIsReplacedOrCancelledStopsWhereItIs) {
    bar.ArrangeBar(40, 1).Forget();
    RunFor(0.2);
    const float midway = bar.Current();
    const CancellationSource skip;
    const Task<> second = bar.ArrangeBar(22, 1, {}, skip.Token());
    EXPECT_EQ(bar.Current(), midway);

    skip.Cancel();
    Await(second);
    EXPECT_EQ(bar.Current(), 22);
    EXPECT_FLOAT_EQ(image.FillAmount(), (midway - 20) / 20);
    EXPECT_THROW(Await(bar.ArrangeBar(30, 1, {}, skip.Token())), OperationCancelled);
}

} // namespace
