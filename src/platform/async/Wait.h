// The waits of a task. One that is cancelled throws OperationCancelled when its phase next comes round.
#pragma once

#include "platform/async/FrameLoop.h"

namespace Platform {

/// Until `phase` next begins; from inside that phase, this is in the next frame.
Task<> Yield(Phase phase = Phase::Update, CancellationToken token = {});

/// Until the update of a later frame.
Task<> NextFrame(CancellationToken token = {});
Task<> DelayFrames(int count, CancellationToken token = {});

Task<> Delay(double seconds, Clock clock = Clock::Scaled, CancellationToken token = {});

/// Asks `condition` at every update, beginning with the next one; so it always suspends.
Task<> WaitUntil(Function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(Function<bool()> condition, CancellationToken token = {});

namespace Detail {

template <class T>
Task<T> WaitUntilNot(const Observable<T>* observable, T unwanted, CancellationToken token) {
    const CompletionSource<T> source;
    Lifetime subscription;
    observable->Subscribe(subscription, [=](const T& value) {
        if (value != unwanted) {
            source.SetResult(value);
        }
    });
    if (!source.IsDone()) {
        co_await WaitUntil([&] { return source.IsDone(); }, std::move(token));
    }
    co_return source.GetTask().Result();
}

} // namespace Detail

/// The first value of `observable` other than `unwanted`; at once when it holds one already.
template <class T>
Task<T> WaitUntilNot(const Observable<T>& observable, T unwanted, CancellationToken token = {}) {
    return Detail::WaitUntilNot(&observable, std::move(unwanted), std::move(token));
}

/// Calls `action` once after a delay, unless `owner` has ended by then.
void After(Lifetime& owner, double seconds, Clock clock, Function<void()> action);

/// Until all have ended. Throws the failure of the first in the list that failed.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<> WithoutResult(Task<T> task) {
    co_await task;
}

template <class... T>
Task<> WhenAll(Task<T>... tasks) {
    return WhenAll(std::vector<Task<>>{WithoutResult(std::move(tasks))...});
}

/// Whether `task` ended within the time. It is left running when it did not.
template <class T>
Task<bool> EndsWithin(Task<T> task, double seconds, Clock clock = Clock::Unscaled) {
    const Task<> timeout = Delay(seconds, clock);
    co_await WaitUntil([&] { return task.IsDone() || timeout.IsDone(); });
    co_return task.IsDone();
}

/// The outcome of `task`, unless the token is cancelled first. That ends the wait, not the work.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    token.ThrowIfCancelled();
    if (!task.IsDone()) {
        co_await WaitUntil([&] { return task.IsDone(); }, token);
    }
    co_return task.Result();
}

} // namespace Platform
