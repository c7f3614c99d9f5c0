#include "platform/async/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace Platform {

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1U);
    std::atomic<std::size_t> next = 0;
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

} // namespace Platform
