#include "platform/app/FramePacer.h"

#include "support/LoopTest.h"

namespace {

using namespace Platform;
using namespace std::chrono_literals;

/// A steady clock that moves only when told to, and when the pacer waits for it.
class StillTiming final : public FramePacer::Timing {
public:
    FramePacer::Clock::time_point Now() const override { return now; }
    void SleepUntil(FramePacer::Clock::time_point time) const override { now = std::max(now, time); }

    void Advance(FramePacer::Clock::duration elapsed) { now += elapsed; }

private:
    mutable FramePacer::Clock::time_point now;
};

class FramePacerTest : public Testing::LoopTest {
protected:
    /// Each undrawn frame takes a millisecond.
    FramePacerTest() {
        loop.On(Phase::Update).Subscribe(*this, [this] {
            ++frames;
            timing.Advance(1ms);
        });
    }

    /// How long the pacer keeps the caller after a drawn frame that took so long.
    FramePacer::Clock::duration AwaitAfter(FramePacer::Clock::duration drawing) {
        timing.Advance(drawing);
        const auto start = timing.Now();
        frames = 0;
        pacer.AwaitFrame(loop);
        return timing.Now() - start;
    }

    StillTiming timing;
    FramePacer pacer{timing};
    int frames = 0;
};

TEST_F(FramePacerTest, ALoadGoesOnAfterASlowDrawnFrame) {
    loop.SetHurried(true);
    pacer.AwaitFrame(loop);
    AwaitAfter(40ms);
    EXPECT_GT(frames, 0);
}

TEST_F(FramePacerTest, ALoadGetsThriceAsLongAsASlowDrawnFrameUpToATenthOfASecond) {
    loop.SetHurried(true);
    pacer.AwaitFrame(loop);
    const auto afterASlowFrame = AwaitAfter(25ms);
    EXPECT_GE(afterASlowFrame, 74ms);
    EXPECT_LE(afterASlowFrame, 76ms);
    // Without the bound the load would have nine tenths of a second.
    const auto afterAVerySlowFrame = AwaitAfter(300ms);
    EXPECT_GE(afterAVerySlowFrame, 99ms);
    EXPECT_LE(afterAVerySlowFrame, 101ms);
}

TEST_F(FramePacerTest, TheFirstFrameAfterALoadIsDrawnWhenItIsDue) {
    pacer.AwaitFrame(loop);
    loop.SetHurried(true);
    loop.On(Phase::Update).Subscribe(*this, [this] { loop.SetHurried(false); });
    // A frame is due every sixtieth of a second, and this one was due when the slow frame ended; the load would have
    // had a tenth of a second.
    EXPECT_LE(AwaitAfter(300ms), 1ms);
    EXPECT_EQ(frames, 1);
}

TEST_F(FramePacerTest, PlayRunsNoFramesBetweenDrawnOnesAndKeepsToTheTimetable) {
    pacer.AwaitFrame(loop);
    // A late frame is not made up, and the next one is due a sixtieth of a second after it.
    EXPECT_EQ(AwaitAfter(40ms), 0ms);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(AwaitAfter(5ms), std::chrono::nanoseconds(1s) / 60 - 5ms);
    EXPECT_EQ(frames, 0);
}

} // namespace
