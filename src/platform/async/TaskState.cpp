/*
 * Drives a coroutine frame from start to end and keeps its outcome for the waiters. Resume lets
 * the frame run, OnSuspended registers it with the task it awaits, and OnReturned, Finish or Stop
 * ends it. Once `done` is set the first outcome stands. Waiters are held weakly, so one that has
 * vanished is skipped.
 */
#include "platform/async/TaskState.h"

#include "platform/async/FrameLoop.h"
#include "platform/async/Log.h"
#include "platform/async/OperationCancelled.h"

namespace Platform::Detail {

TaskCore::~TaskCore() {
    DestroyFrame();
    if (failure && !observed) {
        Log::Exception(failure);
    }
}

void TaskCore::Stop() {
    if (done) {
        return;
    }
    stopping = true;
    if (executing) {
        return; // A running frame cannot be destroyed; it is at its next wait.
    }
    // Dropping `self` or destroying the frame may release the last reference to this object, whose
    // members are still used below.
    const auto keep = shared_from_this();
    self.reset();
    done = true;
    // Counts the cancellation as seen, so that the destructor does not log it as a failure.
    observed = true;
    failure = std::make_exception_ptr(OperationCancelled());
    DestroyFrame();

    // Tasks are stopped in the middle of tearing things down, which is no place to run their waiters.
    if (FrameLoop* loop = FrameLoop::Find(); loop != nullptr && !waiters.empty()) {
        loop->Post([waiting = std::exchange(waiters, {})] {
            for (const auto& entry : waiting) {
                if (const auto waiter = entry.lock()) {
                    waiter->Resume();
                }
            }
        });
    }
}

void TaskCore::BindTo(Lifetime& lifetime) {
    if (!done) {
        self = shared_from_this();
        lifetime.Add(self);
    }
}

void TaskCore::Detach() {
    if (!done && !self) {
        BindTo(FrameLoop::Get());
    }
}

void TaskCore::Finish(std::exception_ptr reason) {
    if (done) {
        return;
    }
    const auto keep = shared_from_this();
    self.reset();
    done = true;
    failure = std::move(reason);
    for (const auto& entry : std::exchange(waiters, {})) {
        if (const auto waiter = entry.lock()) {
            waiter->Resume();
        }
    }
}

void TaskCore::RethrowFailure() {
    if (failure) {
        observed = true;
        std::rethrow_exception(failure);
    }
}

void TaskCore::OnStarted(std::coroutine_handle<> coroutine) {
    frame = coroutine;
    executing = true;
}

void TaskCore::OnSuspended(TaskCore* awaited) {
    // Must come before Stop: a stop requested while the frame ran only set `stopping`, and would
    // return early again.
    executing = false;
    if (stopping) {
        Stop();
    } else {
        awaited->AddWaiter(weak_from_this());
    }
}

void TaskCore::OnReturned() {
    const auto keep = shared_from_this();
    // `executing` is still set here, so a Stop called by a destructor inside the frame cannot
    // replace the real outcome.
    DestroyFrame();
    executing = false;
    Finish(failure);
}

void TaskCore::Resume() {
    if (frame && !done) {
        executing = true;
        frame.resume();
    }
}

void TaskCore::DestroyFrame() {
    if (frame) {
        // The handle is cleared first, so a nested call made while the locals are destroyed finds
        // no frame.
        std::exchange(frame, nullptr).destroy();
    }
}

} // namespace Platform::Detail
