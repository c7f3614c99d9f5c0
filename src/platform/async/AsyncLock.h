#pragma once

#include "platform/async/Finally.h"
#include "platform/async/Wait.h"

namespace Platform {

/// Lets one task at a time through, in the order of asking.
class AsyncLock {
public:
    /// Ends with a hold that gives the lock back when it is destroyed; at once when the lock is free.
    Task<Finally> Acquire(CancellationToken token = {}) { return Queue(tickets, std::move(token)); }

    bool IsHeld() const { return !tickets->waiting.empty(); }

private:
    struct Tickets {
        std::vector<unsigned> waiting;
        unsigned next = 0;
    };

    static Task<Finally> Queue(std::shared_ptr<Tickets> tickets, CancellationToken token) {
        const unsigned ticket = tickets->waiting.emplace_back(tickets->next++);
        Finally hold([tickets, ticket] { std::erase(tickets->waiting, ticket); });
        const auto isFirst = [&] { return tickets->waiting.front() == ticket; };
        if (!isFirst()) {
            co_await WaitUntil(isFirst, token);
        }
        co_return hold;
    }

    std::shared_ptr<Tickets> tickets = std::make_shared<Tickets>();
};

} // namespace Platform
