#pragma once

#include "platform/async/Subject.h"

namespace Platform {

/// A value and its changes. Hand it out as a const reference: that can read and subscribe but not set.
/// Handlers are as free as a Subject's, and never see an older value after a newer one.
template <class T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T initial) : value(std::move(initial)) {}

    const T& Value() const { return value; }

    /// Silent when the value is equal to the current one.
    void Set(T next) {
        if constexpr (std::equality_comparable<T>) {
            if (next == value) {
                return;
            }
        }
        SetAndNotify(std::move(next));
    }

    /// Notifies even when the value is equal.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a handler may change or destroy the original.
    void SetAndNotify(T next) {
        value = next;
        changed.Deliver(true, next);
    }

    /// Calls `handler` with the current value before it returns, and then with every change.
    template <class Handler>
    Subscription Subscribe(Lifetime& lifetime, Handler handler) const {
        const auto entry = changed.Add(lifetime, std::move(handler), false);
        entry->Call(T(value));
        return Subscription(entry);
    }

    /// The changes alone, without the replay.
    const Subject<T>& Changed() const { return changed; }

private:
    T value{};
    Subject<T> changed;
};

} // namespace Platform
