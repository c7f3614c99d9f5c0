#include "platform/app/FramePacer.h"

#include "support/LoopTest.h"

#include <thread>

namespace {

using namespace Platform;
using namespace std::chrono_literals;

class FramePacerTest : public Testing::LoopTest {
protected:
    /// How many undrawn frames run before the next drawn one, when the last drawn one took longer than its turn.
    int UndrawnAfterASlowFrame(bool hurried) {
        int frames = 0;
        loop.On(Phase::Update).Subscribe(*this, [&frames] { ++frames; });
        loop.SetHurried(hurried);
        FramePacer pacer;
        pacer.AwaitFrame(loop);
        std::this_thread::sleep_for(40ms);
        frames = 0;
        pacer.AwaitFrame(loop);
        return frames;
    }
};

TEST_F(FramePacerTest, ALoadGoesOnAfterASlowDrawnFrame) {
    EXPECT_GT(UndrawnAfterASlowFrame(true), 0);
}

TEST_F(FramePacerTest, ALoadGetsThriceAsLongAsASlowDrawnFrameUpToATenthOfASecond) {
    loop.SetHurried(true);
    FramePacer pacer;
    // How long the pacer keeps the loop after a drawn frame that took so long.
    const auto loadAfter = [&](std::chrono::milliseconds drawing) {
        pacer.AwaitFrame(loop);
        std::this_thread::sleep_for(drawing);
        const auto start = std::chrono::steady_clock::now();
        pacer.AwaitFrame(loop);
        return std::chrono::steady_clock::now() - start;
    };
    EXPECT_GE(loadAfter(25ms), 70ms);
    // Without the bound the load would have nine tenths of a second.
    const auto afterAVerySlowFrame = loadAfter(300ms);
    EXPECT_GE(afterAVerySlowFrame, 95ms);
    EXPECT_LT(afterAVerySlowFrame, 400ms);
}

TEST_F(FramePacerTest, TheFirstFrameAfterALoadIsDrawnWhenItIsDue) {
    FramePacer pacer;
    pacer.AwaitFrame(loop);
    std::this_thread::sleep_for(300ms);
    loop.SetHurried(true);
    loop.On(Phase::Update).Subscribe(*this, [this] { loop.SetHurried(false); });
    const auto start = std::chrono::steady_clock::now();
    pacer.AwaitFrame(loop);
    // A frame is due every sixtieth of a second; the load would have had as long as the slow frame.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms);
}

TEST_F(FramePacerTest, PlayRunsNoFramesBetweenDrawnOnes) {
    EXPECT_EQ(UndrawnAfterASlowFrame(false), 0);
}

} // namespace
