/*
 * Threads take jobs from one queue in the order they were added, with `mutex` guarding the queue.
 */
#include "platform/async/WorkerPool.h"

namespace Platform {

// Half of 12 hardware threads is 6, cut to 4; an unknown count of 0 gives 2.
WorkerPool::WorkerPool() : WorkerPool(std::clamp(std::thread::hardware_concurrency() / 2, 2U, 4U)) {}

WorkerPool::WorkerPool(unsigned count) {
    for (unsigned i = 0; i < std::max(count, 1U); ++i) {
        threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

void WorkerPool::Add(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    added.notify_one();
}

void WorkerPool::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // The wait also succeeds after a stop if jobs remain, so the second test is what drops them.
    while (added.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        // The job and its captures are destroyed before the lock is taken again.
        std::exchange(job, nullptr)();
        lock.lock();
    }
}

} // namespace Platform
