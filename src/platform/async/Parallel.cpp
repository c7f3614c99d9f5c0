#include "platform/async/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {
namespace {

/// What work in the background leaves to the rest of the program: the thread that runs the frames, and one more.
constexpr std::size_t CoresLeft = 2;

std::size_t Cores() {
    return std::max(std::thread::hardware_concurrency(), 1U);
}

/// What the workers of ForEachInOrder share with the thread that uses their work.
class InOrder {
public:
    InOrder(std::size_t count, std::size_t ahead)
        : count(count), ahead(ahead), done(count), allowed(std::min(count, ahead)) {}

    /// On a worker: works on the next index that may be, until all are taken or something has failed.
    void Work(const std::function<void(std::size_t)>& work) {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return next < allowed || next == count || failure; });
            if (next == count || failure) {
                return;
            }
            const std::size_t index = next++;
            if (!RunUnlocked(lock, work, index)) {
                return;
            }
            done[index] = true;
            changed.notify_all();
        }
    }

    /// On the calling thread: uses each index in turn once its work is done, and lets the workers go one further.
    void Use(const std::function<void(std::size_t)>& use) {
        for (std::size_t index = 0; index < count; ++index) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return done[index] || failure; });
            if (failure) {
                return;
            }
            if (!RunUnlocked(lock, use, index)) {
                return;
            }
            allowed = std::min(count, index + 1 + ahead);
            changed.notify_all();
        }
    }

    /// Once the workers are over.
    void RethrowFailure() const {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

private:
    /// Calls `call` with the lock let go, and takes it again. False when the call failed, which is then kept.
    bool RunUnlocked(std::unique_lock<std::mutex>& lock, const std::function<void(std::size_t)>& call,
                     std::size_t index) {
        lock.unlock();
        try {
            call(index);
        } catch (...) {
            Fail(lock);
            return false;
        }
        lock.lock();
        return true;
    }

    /// Keeps the first failure, and wakes everyone so that no more work begins.
    void Fail(std::unique_lock<std::mutex>& lock) {
        if (!lock.owns_lock()) {
            lock.lock();
        }
        failure = failure ? failure : std::current_exception();
        changed.notify_all();
    }

    const std::size_t count;
    const std::size_t ahead;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<bool> done;
    std::size_t next = 0;
    std::size_t allowed;
    std::exception_ptr failure;
};

} // namespace

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work, Urgency urgency) {
    std::atomic<std::size_t> next = 0;
    const std::size_t cores =
        urgency == Urgency::Background ? std::max<std::size_t>(Cores(), CoresLeft + 1) - CoresLeft : Cores();
    std::vector<std::future<void>> workers(std::min(cores, count));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
    for (std::future<void>& worker : workers) {
        worker.get();
    }
}

void ForEachInOrder(std::size_t count, std::size_t ahead, const std::function<void(std::size_t)>& work,
                    const std::function<void(std::size_t)>& use) {
    ahead = std::max<std::size_t>(ahead, 1);
    InOrder shared(count, ahead);
    {
        std::vector<std::jthread> workers;
        for (std::size_t worker = 0; worker < std::min({Cores(), count, ahead}); ++worker) {
            workers.emplace_back([&] { shared.Work(work); });
        }
        shared.Use(use);
    }
    shared.RethrowFailure();
}

} // namespace Platform
