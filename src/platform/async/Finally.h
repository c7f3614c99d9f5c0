#pragma once

#include "platform/async/Function.h"
#include "platform/async/Log.h"

#include <functional>
#include <utility>

namespace Platform {

/// Runs an action once: at `Run()`, or else when it goes out of scope. Inside a task that includes the moment the
/// task is stopped. Movable, so it also serves as a hold on something that must be given back.
class [[nodiscard]] Finally {
public:
    Finally() = default;
    explicit Finally(Function<void()> action) : action(std::move(action)) {}
    Finally(Finally&& other) noexcept : action(std::exchange(other.action, nullptr)) {}
    ~Finally() { Run(); }

    Finally& operator=(Finally&& other) noexcept {
        const Finally old(std::exchange(action, std::exchange(other.action, nullptr)));
        return *this;
    }

    void Run() {
        if (action) {
            Log::Guarded(std::exchange(action, nullptr));
        }
    }

    void Dismiss() { action = nullptr; }
    bool IsPending() const { return action != nullptr; }

private:
    Function<void()> action;
};

} // namespace Platform
