#pragma once

#include "platform/async/Lifetime.h"
#include "platform/async/Log.h"

#include <concepts>
#include <utility>

namespace Platform {

/// Lets one subscription be ended before its lifetime is. Dropping this handle changes nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Stoppable> entry) : entry(std::move(entry)) {}

    void Dispose() const {
        if (const auto work = entry.lock()) {
            work->Stop();
        }
    }

private:
    std::weak_ptr<Stoppable> entry;
};

/// A stream of events. Hand it out as a const reference: that can subscribe but not publish.
///
/// A handler takes the event's arguments or none. It may subscribe, unsubscribe, publish, and destroy its owner or the
/// subject itself; one added during a publish misses that publish. What it throws is logged.
template <class... Args>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() { Clear(); }

    template <class Handler>
    Subscription Subscribe(Lifetime& lifetime, Handler handler) const {
        return Subscription(Add(lifetime, std::move(handler), false));
    }

    /// For the next event only.
    template <class Handler>
    Subscription SubscribeOnce(Lifetime& lifetime, Handler handler) const {
        return Subscription(Add(lifetime, std::move(handler), true));
    }

    void Publish(const Args&... args) { Deliver(false, args...); }

    /// Ends every subscription.
    void Clear() {
        if (const auto old = std::move(state)) {
            for (size_t i = 0; i < old->entries.size(); ++i) {
                old->entries[i]->Stop();
            }
        }
    }

private:
    template <class>
    friend class Observable;

    struct Entry final : Stoppable {
        Function<void(const Args&...)> handler;
        int running = 0;
        bool once = false;
        bool stopped = false;

        void Stop() override {
            stopped = true;
            if (running == 0) {
                // Emptied before it is destroyed: what it holds may own the lifetime, which stops this entry again.
                std::exchange(handler, nullptr);
            }
        }

        void Call(const Args&... args) {
            if (stopped) {
                return;
            }
            stopped = once;
            ++running;
            Log::Guarded([&] { handler(args...); });
            --running;
            if (stopped) {
                Stop();
            }
        }
    };

    struct State {
        Detail::RecycledVector<std::shared_ptr<Entry>> entries;
        int publishing = 0;
        unsigned publishes = 0;

        void Sweep() {
            if (publishing == 0) {
                std::erase_if(entries, [](const auto& entry) { return entry->stopped; });
            }
        }
    };

    template <class Handler>
    std::shared_ptr<Entry> Add(Lifetime& lifetime, Handler handler, bool once) const {
        auto entry = Detail::MakeRecycled<Entry>();
        entry->once = once;
        if constexpr (std::invocable<Handler&, const Args&...>) {
            entry->handler = std::move(handler);
        } else {
            entry->handler = [handler = std::move(handler)](const Args&...) mutable { handler(); };
        }
        if (!state) {
            state = Detail::MakeRecycled<State>();
        }
        if (state->entries.size() == state->entries.capacity()) {
            state->Sweep();
        }
        state->entries.push_back(entry);
        lifetime.Add(entry);
        return entry;
    }

    /// With `newestOnly`, a publish made by a handler supersedes the rest of this one.
    void Deliver(bool newestOnly, const Args&... args) {
        const std::shared_ptr<State> current = state;
        if (!current) {
            return;
        }
        const unsigned publish = ++current->publishes;
        const size_t count = current->entries.size();
        ++current->publishing;
        for (size_t i = 0; i < count && (!newestOnly || publish == current->publishes); ++i) {
            current->entries[i]->Call(args...);
        }
        --current->publishing;
        current->Sweep();
    }

    mutable std::shared_ptr<State> state;
};

} // namespace Platform
