/*
 * Checks two helpers that wait on the test loop's clock: a retry whose delay doubles up to a
 * limit, and a countdown that reports the time left.
 */
#include "core/util/BackoffFunction.h"
#include "core/util/Counter.h"
#include "support/LoopTest.h"

namespace Com::Pelvanto::Nyra::Util {

namespace {

using WaitsTest = Testing::LoopTest;
using ::testing::ElementsAre;

TEST_F(WaitsTest, BackoffDoublesUpToItsLimitUntilCancelled) {
    std::vector<long> checkedAt;
    const CancellationSource source;
    const Task<> task = Backoff::BackoffFunction::TryConnect(
        [&](const CancellationToken&) {
            checkedAt.push_back(std::lround(time.Seconds()));
            return Task<bool>::FromResult(false);
        },
        source.Token());
    RunFor(100);
    source.Cancel();
    EXPECT_THROW(Await(task), OperationCancelled);
    // The gaps are 1, 2, 4, 8 and 16 seconds, then 30 twice, because 32 is cut to the limit. The
    // next check would fall at 121, after the 100 seconds that were run.
    EXPECT_THAT(checkedAt, ElementsAre(0, 1, 3, 7, 15, 31, 61, 91));
}

TEST_F(WaitsTest, CounterTicksPastZeroAndThenEnds) {
    std::vector<long> hundredths;
    Await(Revizidur::TimeSystem::Counter::GetCounter(
        *this, 0.04f, [&](float left) { hundredths.push_back(std::lround(left * 100)); }));
    // The last report may lie below zero: it is passed on as it is, not clamped.
    EXPECT_THAT(hundredths, ElementsAre(2, 1, -1));
}

TEST_F(WaitsTest, CounterKeepsTimeWithAMonthToGo) {
    // Near 2592000 a float moves in steps of 0.25, so taking a short frame off it each time would
    // round back to the same number and the counter would stand still.
    constexpr float Month = 30 * 24 * 3600;
    float left = Month;
    Revizidur::TimeSystem::Counter::GetUnscaledCounter(*this, Month, [&](float now) { left = now; }).Forget();
    RunFor(10);
    EXPECT_NEAR(left, Month - 10, 0.5);
}

} // namespace

} // namespace Com::Pelvanto::Nyra::Util
