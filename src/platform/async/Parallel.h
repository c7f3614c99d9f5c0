#pragma once

#include <cstddef>
#include <functional>

namespace Platform {

/// Calls `work` with every index below `count`, on all cores. Rethrows one of its failures when all calls are over.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace Platform
