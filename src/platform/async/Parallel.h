#pragma once

#include <cstddef>
#include <functional>

namespace Platform {

/// How the threads that do some work stand beside the others.
enum class Urgency {
    Normal,
    /// For work that nobody waits for yet: it leaves a core to the thread that runs the frames, and one to the rest of
    /// the program, so that neither has to wait for a turn on the cores.
    Background,
};

/// Calls `work` with every index below `count`, on all cores. Rethrows one of its failures when all calls are over.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work,
                       Urgency urgency = Urgency::Normal);

/// Calls `work` with every index below `count`, on up to `ahead` cores, and `use` on this thread with each index in
/// turn once its work is done. No index is worked on before `use` has had all but `ahead - 1` of those below it, so
/// that what the work makes can be let go of as it comes rather than all at the end. After a failure of either, no more
/// calls begin, and it is rethrown when those under way are over.
void ForEachInOrder(std::size_t count, std::size_t ahead, const std::function<void(std::size_t)>& work,
                    const std::function<void(std::size_t)>& use);

} // namespace Platform
