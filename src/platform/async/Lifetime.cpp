/*
 * Ends registered work as a group. The list holds weak references, so work that is already gone is
 * skipped. End and Reset set the flag and expire the watchers before stopping anything, so work
 * added meanwhile meets the new state.
 */
#include "platform/async/Lifetime.h"

#include "platform/async/Log.h"

#include <ranges>
#include <utility>

namespace Platform {
namespace {

/// Keeps itself alive until it has run.
struct EndAction final : Stoppable {
    Function<void()> action;
    std::shared_ptr<EndAction> self;

    void Stop() override {
        // Emptying self first makes a repeated Stop do nothing, while keep holds the action in
        // memory until it returns.
        if (const auto keep = std::move(self)) {
            Log::Guarded(action);
        }
    }
};

/// Takes the list by value, because stopping may destroy the lifetime that it came from.
void StopAll(Detail::RecycledVector<std::weak_ptr<Stoppable>> works) {
    for (size_t i = works.size(); i-- > 0;) {
        if (const auto work = works[i].lock()) {
            work->Stop();
        }
    }
}

} // namespace

void Lifetime::End() {
    ended = true;
    alive.reset();
    StopAll(std::exchange(works, {}));
}

void Lifetime::Reset() {
    ended = false;
    alive.reset();
    StopAll(std::exchange(works, {}));
}

void Lifetime::Add(std::weak_ptr<Stoppable> work) {
    if (ended) {
        StopAll({std::move(work)});
        return;
    }
    // Sweeping waits for a threshold that grows with the survivors: if 5 of 8 remain, the next is
    // 5 * 2 + 8 = 18.
    if (works.size() >= nextSweep) {
        std::erase_if(works, [](const auto& entry) { return entry.expired(); });
        nextSweep = works.size() * 2 + FirstSweep;
    }
    works.push_back(std::move(work));
}

void Lifetime::OnEnd(Function<void()> action) {
    const auto entry = Detail::MakeRecycled<EndAction>();
    entry->action = std::move(action);
    entry->self = entry;
    Add(entry);
}

std::weak_ptr<void> Lifetime::Watch() {
    if (!alive && !ended) {
        alive = Detail::MakeRecycled<bool>();
    }
    return alive;
}

} // namespace Platform
