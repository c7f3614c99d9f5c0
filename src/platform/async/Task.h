#pragma once

#include "platform/async/OperationCancelled.h"
#include "platform/async/TaskState.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace Platform {

/// A handle on work that ends later. Copies share the work, and any number of
/// tasks may wait for it.
///
/// A coroutine starts at once and runs to its first real wait. It belongs to the object it is a member of and to every
/// Owner or Lifetime among its parameters: when one of them ends, it is destroyed where it waits (its locals are, too)
/// and whoever waits for it gets OperationCancelled. A task without an owner lasts as long as a handle on it does.
/// A failure that nobody awaits is logged.
template <class T = void>
class [[nodiscard]] Task {
public:
    /// No work at all, which counts as done.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state(std::move(state)) {}

    /// A task that has already succeeded with `value`.
    template <class Value>
    static Task FromResult(Value&& value) {
        auto state = Detail::MakeRecycled<Detail::TaskState<T>>();
        state->value.emplace(std::forward<Value>(value));
        state->Finish();
        return Task(std::move(state));
    }

    bool IsDone() const { return !state || state->IsDone(); }
    bool IsSucceeded() const { return !state || state->IsSucceeded(); }

    /// The outcome of a task that is done: its value, or its failure thrown.
    T Result() const {
        if (!IsDone() || (!state && !std::is_void_v<T>)) {
            throw std::logic_error("The task has no result yet");
        }
        if (state) {
            state->RethrowFailure();
        }
        if constexpr (std::is_copy_constructible_v<T>) {
            return *state->value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*state->value);
        }
    }

    /// Lets the task run on with nobody waiting.
    void Forget() const {
        if (state) {
            state->Detach();
        }
    }

    /// Like Forget, and the task also stops when `lifetime` ends.
    void OwnedBy(Lifetime& lifetime) const {
        if (state) {
            state->BindTo(lifetime);
        }
    }

    void Stop() const {
        if (state) {
            state->Stop();
        }
    }

    Detail::TaskCore* Core() const { return state.get(); }

private:
    std::shared_ptr<Detail::TaskState<T>> state;
};

/// Makes a Task that is ended by a call. Copies share the task; only the first outcome counts. Waiters resume inside
/// that call.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }
    bool IsDone() const { return state->IsDone(); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (!IsDone()) {
            state->value.emplace(std::forward<Value>(value)...);
            state->Finish();
        }
    }

private:
    std::shared_ptr<Detail::TaskState<T>> state = Detail::MakeRecycled<Detail::TaskState<T>>();
};

namespace Detail {

template <class T>
concept HasLifetime = std::derived_from<std::remove_cv_t<T>, Owner> || std::same_as<T, Lifetime>;

/// Whether a coroutine's parameter is still good after a wait. An interface is taken for a service, which outlives its
/// callers.
template <class Parameter>
constexpr bool SurvivesWaits() {
    using Bare = std::remove_reference_t<Parameter>;
    if constexpr (std::is_reference_v<Parameter>) {
        return HasLifetime<Bare> || std::is_abstract_v<Bare>;
    } else {
        return !std::same_as<std::remove_cv_t<Bare>, std::string_view>;
    }
}

template <class T>
class PromiseBase {
public:
    // Frames come and go with every wait, so they are recycled.
    static void* operator new(std::size_t size) { return Recycler::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { Recycler::Give(frame, size); }

    Task<T> get_return_object() { return Task<T>(std::move(unclaimed)); }
    void unhandled_exception() { state->OnThrown(std::current_exception()); }

    /// A task whose owner is already gone does not start.
    auto initial_suspend() { return Awaiter<void>{state, {}}; }
    auto final_suspend() noexcept { return Returned{state}; }

    template <class U>
    auto await_transform(Task<U> task) {
        return Awaiter<U>{state, std::move(task)};
    }

    /// Whatever else has an end to wait for, such as a tween.
    template <class Work>
        requires requires(const Work& work) { work.AsTask(); }
    auto await_transform(const Work& work) {
        return await_transform(work.AsTask());
    }

protected:
    template <class Parameter>
    void Bind(Parameter& parameter) {
        if constexpr (HasLifetime<Parameter>) {
            state->BindTo(parameter);
        }
    }

    /// The state owns the frame, so the frame holds it only until the first handle exists.
    std::shared_ptr<TaskState<T>> unclaimed = MakeRecycled<TaskState<T>>();
    TaskState<T>* state = unclaimed.get();

private:
    template <class U>
    struct Awaiter {
        TaskCore* waiter;
        Task<U> awaited;

        bool await_ready() const { return awaited.IsDone() && !waiter->IsStopping(); }
        void await_suspend(std::coroutine_handle<> /*coroutine*/) const { waiter->OnSuspended(awaited.Core()); }
        U await_resume() const { return awaited.Result(); }
    };

    struct Returned {
        TaskCore* core;

        bool await_ready() const noexcept { return false; }
        // NOLINTNEXTLINE(bugprone-exception-escape): the language forbids it to throw, and only memory can fail it.
        void await_suspend(std::coroutine_handle<> /*coroutine*/) const noexcept { core->OnReturned(); }
        void await_resume() const noexcept {}
    };
};

template <class T>
struct Returning : PromiseBase<T> {
    void return_value(T value) { this->state->value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : PromiseBase<void> {
    void return_void() {}
};

template <class T>
struct Promise : Returning<T> {
    template <class... Parameters>
    explicit Promise(Parameters&... parameters) {
        this->state->OnStarted(std::coroutine_handle<Promise>::from_promise(*this));
        (this->Bind(parameters), ...);
    }
};

} // namespace Detail
} // namespace Platform

template <class T, class... Parameters>
struct std::coroutine_traits<Platform::Task<T>, Parameters...> {
    static_assert((Platform::Detail::SurvivesWaits<Parameters>() && ...),
                  "A coroutine takes its arguments by value (no references, no string_view), is a member of an Owner "
                  "or of nothing, and is not a lambda");

    using promise_type = Platform::Detail::Promise<T>;
};
