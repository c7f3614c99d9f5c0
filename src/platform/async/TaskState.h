#pragma once

#include "platform/async/Lifetime.h"
#include "platform/async/Recycler.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <variant>

namespace Platform::Detail {

/// What the handles of one Task share: its outcome, its waiters and, for a coroutine, its frame.
class TaskCore : public Stoppable, public std::enable_shared_from_this<TaskCore> {
public:
    ~TaskCore() override;

    bool IsDone() const { return done; }
    bool IsSucceeded() const { return done && !failure; }
    bool IsStopping() const { return stopping; }

    void Stop() override;

    /// Keeps the task running without a handle, until it ends or `lifetime` does.
    void BindTo(Lifetime& lifetime);

    /// Binds a task that has no owner to the frame loop.
    void Detach();

    /// Ends the task, with `reason` if it failed, and resumes its waiters. Does nothing the second time.
    void Finish(std::exception_ptr reason = nullptr);

    void RethrowFailure();

    /// Resumes `waiter` when this task ends.
    void AddWaiter(std::weak_ptr<TaskCore> waiter) { waiters.push_back(std::move(waiter)); }

    // Called by the coroutine as it starts, waits, throws and returns.
    void OnStarted(std::coroutine_handle<> coroutine);
    void OnSuspended(TaskCore* awaited);
    void OnThrown(std::exception_ptr reason) { failure = std::move(reason); }
    void OnReturned();

private:
    void Resume();
    void DestroyFrame();

    std::coroutine_handle<> frame;
    std::shared_ptr<TaskCore> self;
    RecycledVector<std::weak_ptr<TaskCore>> waiters;
    std::exception_ptr failure;
    bool executing = false;
    bool stopping = false;
    bool done = false;
    bool observed = false;
};

template <class T>
struct TaskState final : TaskCore {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

} // namespace Platform::Detail
