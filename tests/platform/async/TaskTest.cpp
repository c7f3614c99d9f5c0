/*
 * Drives coroutines frame by frame on a virtual clock and compares the traces they leave. The
 * worker's tasks belong to its lifetime, so ending that lifetime or destroying the worker stops
 * them at a wait, while their local clean-up still runs. Further tests cover cancellation by
 * token, the order of phases within a frame, the two clocks and a lock that is handed on in order.
 */
#include "platform/async/AsyncLock.h"
#include "platform/async/WorkerPool.h"
#include "support/LoopTest.h"

namespace Platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Trace = std::vector<std::string>;
using TaskTest = Testing::LoopTest;

struct Worker : Owner {
    explicit Worker(Trace& trace) : trace(trace) {}

    Task<int> Work(double seconds, Clock clock = Clock::Scaled, CancellationToken token = {}) {
        // Binds to the trace itself and not to the worker, so that the clean-up does not depend on
        // a worker that may be destroyed in mid-wait.
        const Finally cleanUp([&trace = trace] { trace.emplace_back("clean up"); });
        trace.emplace_back("start");
        co_await Delay(seconds, clock, token);
        trace.emplace_back("end");
        co_return 7;
    }

    Task<> EndOwnLifetime() {
        co_await NextFrame();
        // Ending the lifetime does not interrupt running code: the next line is still recorded,
        // and the task stops at the await after it.
        GetLifetime().End();
        trace.emplace_back("same step");
        co_await Task<>();
        trace.emplace_back("next step");
    }

    Task<> Visit(std::vector<Phase> phases) {
        for (const Phase phase : phases) {
            co_await Yield(phase);
            trace.push_back(std::to_string(FrameLoop::Get().FrameCount()));
        }
    }

    Task<> Hold(AsyncLock* lock, std::string name) {
        // The lock is held for as long as this local lives, so it is released both when the task
        // finishes and when it is stopped in its delay.
        const Finally hold = co_await lock->Acquire();
        trace.push_back(name);
        co_await Delay(1);
    }

    Trace& trace;
};

TEST_F(TaskTest, StartsEagerlyAndServesEveryWaiter) {
    Trace trace;
    Worker worker(trace);
    const Task<int> work = worker.Work(1);
    EXPECT_THAT(trace, ElementsAre("start"));
    const Task<> both = WhenAll(work, work);
    // One second takes 60 frames here, so after 59 the delay is still pending and the next frame
    // completes it.
    RunFrames(59);
    EXPECT_FALSE(both.IsDone());
    RunFrames();
    EXPECT_TRUE(both.IsSucceeded());
    EXPECT_EQ(work.Result(), 7);
}

TEST_F(TaskTest, OwnerDestroyedInMidWaitStopsTheTaskAndCancelsItsWaiter) {
    Trace trace;
    auto worker = std::make_unique<Worker>(trace);
    const Task<> waiter = WhenAll(worker->Work(1));
    worker.reset();
    // Destroying the worker does not settle the waiter on the spot; the cancellation reaches it
    // during the Await below.
    EXPECT_FALSE(waiter.IsDone());
    EXPECT_THROW(Await(waiter), OperationCancelled);
    RunFor(2);
    EXPECT_THAT(trace, ElementsAre("start", "clean up"));
}

TEST_F(TaskTest, TaskThatEndsItsOwnerStopsAtItsNextWaitAndNoOtherStarts) {
    Trace trace;
    Worker worker(trace);
    worker.EndOwnLifetime().Forget();
    RunFrames(3);
    // Tasks start eagerly, so this one would record its start at once if an ended lifetime still
    // let it run.
    worker.Work(0).Forget();
    EXPECT_THAT(trace, ElementsAre("same step"));
}

TEST_F(TaskTest, CancelledWaitThrowsAndOnlyRealFailuresAreLogged) {
    Trace trace;
    Worker worker(trace);
    CancellationSource source;
    const Task<int> work = worker.Work(1, Clock::Scaled, source.Token());
    // Nobody awaits this one, so its cancellation would turn up among the errors below if it were
    // logged.
    worker.Work(1, Clock::Scaled, source.Token()).Forget();
    source.Cancel();
    EXPECT_THROW(Await(work), OperationCancelled);

    RunInBackground([] { throw std::runtime_error("broken"); }).Forget();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(TaskTest, WaitForTheCurrentPhaseResumesInTheNextFrame) {
    Trace trace;
    Worker worker(trace);
    // The first three phases come one after another within frame 1. The last wait asks for the
    // phase already running, so it resumes in frame 2.
    Await(worker.Visit({Phase::Update, Phase::PostLateUpdate, Phase::LastPostLateUpdate, Phase::LastPostLateUpdate}));
    EXPECT_THAT(trace, ElementsAre("1", "1", "1", "2"));
}

TEST_F(TaskTest, AFrameRunsItsPhasesInOrderAndOnlyFixedStepsStopWithTheTime) {
    std::string trace;
    // Subscribes from the last phase to the first, so that the trace can only be in order because
    // the loop runs the phases so. Each letter stands at its phase's number.
    for (int phase = static_cast<int>(Phase::Layout); phase >= 0; --phase) {
        loop.On(static_cast<Phase>(phase)).Subscribe(*this, [&trace, phase] { trace += "IFUTLPQCY"[phase]; });
    }
    // Two and a half fixed steps leave room for two whole ones, hence the double F in the first
    // trace.
    time.Advance(2.5 * FrameLoop::FixedDeltaTime);
    loop.RunFrame();
    EXPECT_EQ(std::exchange(trace, ""), "IFFUTLPQCY");
    loop.SetTimeScale(0);
    RunFrames();
    EXPECT_EQ(trace, "IUTLPQCY");
}

TEST_F(TaskTest, OnlyUnscaledTimeCountsPausesAndSuspensions) {
    const Task<> scaled = Delay(1);
    const Task<> unscaled = Delay(100, Clock::Unscaled);
    loop.SetTimeScale(0);
    RunFor(2);
    loop.SetTimeScale(1);
    // One frame now sees a jump of 100 seconds. Unscaled time has reached 102 and passes its 100,
    // but scaled time must gain less than 1 from the jump.
    time.Advance(100);
    RunFrames();
    EXPECT_FALSE(scaled.IsDone());
    EXPECT_TRUE(unscaled.IsDone());
}

TEST_F(TaskTest, LockPassesInOrderAndSurvivesAStoppedHolder) {
    Trace trace;
    AsyncLock lock;
    Worker first(trace), second(trace), third(trace);
    first.Hold(&lock, "first").Forget();
    second.Hold(&lock, "second").Forget();
    third.Hold(&lock, "third").Forget();
    // Ends a worker that is still queuing, so the lock must skip it and go from the first to the
    // third.
    second.GetLifetime().End();
    RunFrames(5);
    EXPECT_THAT(trace, ElementsAre("first"));
    first.GetLifetime().End();
    RunFor(2);
    EXPECT_THAT(trace, ElementsAre("first", "third"));
    EXPECT_FALSE(lock.IsHeld());
}

} // namespace
} // namespace Platform
