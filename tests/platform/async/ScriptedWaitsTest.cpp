/*
 * Measures, on a virtual clock, the seconds during which at least one hold is active, so
 * overlapping holds count once: 2 + 3 + 4 gives 9.
 */
#include "platform/async/ScriptedWaits.h"

#include "platform/async/TimeSource.h"

#include <gtest/gtest.h>

namespace {

using namespace Platform;

TEST(ScriptedWaitsTest, CountsOnceTheTimeInWhichAnyWaitIsHeld) {
    VirtualTime time{DateTime(2030, 1, 7, 10)};
    ScriptedWaits waits(time);
    time.Advance(1);
    Finally first = waits.Hold();
    time.Advance(2);
    {
        const Finally overlapping = waits.Hold();
        time.Advance(3);
    }
    time.Advance(4);
    // The first is still held, and counts up to now.
    EXPECT_DOUBLE_EQ(waits.Seconds(), 9);
    // Releases the hold early; the 5 seconds that follow must not count, while the 6 under the
    // next hold do.
    first.Run();
    time.Advance(5);
    EXPECT_DOUBLE_EQ(waits.Seconds(), 9);

    const Finally again = waits.Hold();
    time.Advance(6);
    EXPECT_DOUBLE_EQ(waits.Seconds(), 15);
}

} // namespace
