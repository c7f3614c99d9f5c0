#pragma once

#include "platform/async/Function.h"
#include "platform/async/Recycler.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

/// Work that a Lifetime can end: a task, a tween or a subscription.
class Stoppable {
public:
    virtual ~Stoppable() = default;

    /// After this the work never runs again. Safe to repeat, and safe from inside the work itself.
    virtual void Stop() = 0;
};

/// Owns tasks, tweens, subscriptions and callbacks. When it ends or is destroyed, none of them runs again.
class Lifetime {
public:
    Lifetime() = default;
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Stops everything, newest first. Work added afterwards is stopped at once.
    void End();

    /// Stops everything and starts afresh: the usual way to replace a running operation.
    void Reset();

    bool IsEnded() const { return ended; }

    void Add(std::weak_ptr<Stoppable> work);

    /// The work of one kind that it holds.
    template <class Work>
    std::vector<std::shared_ptr<Work>> All() const {
        std::vector<std::shared_ptr<Work>> all;
        for (const auto& work : works) {
            if (auto found = std::dynamic_pointer_cast<Work>(work.lock())) {
                all.push_back(std::move(found));
            }
        }
        return all;
    }

    /// Runs `action` at the next End or Reset.
    void OnEnd(Function<void()> action);

    /// Expires at the next End or Reset.
    std::weak_ptr<void> Watch();

    /// Wraps a callback that someone else will keep, so that it does nothing once this lifetime is over.
    template <class Callback>
    auto Guard(Callback callback) {
        return [alive = Watch(), callback = std::move(callback)]<class... Args>(Args&&... args)
            requires std::invocable<const Callback&, Args...>
        {
            if (!alive.expired()) {
                callback(std::forward<Args>(args)...);
            }
        };
    }

private:
    static constexpr size_t FirstSweep = 8;

    Detail::RecycledVector<std::weak_ptr<Stoppable>> works;
    std::shared_ptr<void> alive;
    size_t nextSweep = FirstSweep;
    bool ended = false;
};

/// An object with a Lifetime. Pass `*this` wherever one is asked for; member coroutines are bound to it by themselves.
/// The container and the scene end the lifetime before they destroy the object.
class Owner {
public:
    Lifetime& GetLifetime() const { return lifetime; }
    operator Lifetime&() const { return lifetime; } // NOLINT(google-explicit-constructor)

    /// See Lifetime::Guard.
    template <class Callback>
    auto Guard(Callback callback) const {
        return lifetime.Guard(std::move(callback));
    }

protected:
    Owner() = default;
    ~Owner() = default;

private:
    mutable Lifetime lifetime;
};

} // namespace Platform
