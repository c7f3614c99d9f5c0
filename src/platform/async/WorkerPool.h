#pragma once

#include "platform/async/TimeSource.h"
#include "platform/async/Wait.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace Platform {

/// A few threads for decoding and the like. When it is destroyed it finishes the running jobs and drops the rest.
class WorkerPool {
public:
    WorkerPool();
    explicit WorkerPool(unsigned count);

    void Add(std::function<void()> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any added;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads;
};

/// Runs `work` on another thread and ends on the main thread, in a later frame; on a virtual clock always in the next
/// one. `work` must own all that it touches, since it may outlast its caller.
template <class Work, class Result = std::invoke_result_t<Work>>
Task<Result> RunInBackground(Work work) {
    const auto job = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = job->get_future();
    FrameLoop::Get().Workers().Add([job] { (*job)(); });
    do {
        co_await NextFrame();
    } while (!FrameLoop::Get().GetTimeSource().IsVirtual() &&
             result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    co_return result.get();
}

} // namespace Platform
