#pragma once

#include "platform/async/Observable.h"
#include "platform/async/OperationCancelled.h"

namespace Platform {

/// Tells an operation to give up. Where a Lifetime stops a task dead, a token makes its wait throw
/// OperationCancelled, so the task can answer. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return cancelled && cancelled->Value(); }

    void ThrowIfCancelled() const {
        if (IsCancelled()) {
            throw OperationCancelled();
        }
    }

    /// Runs `action` on cancellation; at once when that is past.
    Subscription OnCancel(Lifetime& lifetime, Function<void()> action) const {
        if (!cancelled) {
            return {};
        }
        return cancelled->Subscribe(lifetime, [action = std::move(action)](bool isCancelled) {
            if (isCancelled) {
                action();
            }
        });
    }

private:
    friend class CancellationSource;

    std::shared_ptr<Observable<bool>> cancelled;
};

/// Issues a token and cancels it. Copies share the token; destroying a source cancels nothing.
class CancellationSource {
public:
    CancellationSource() { token.cancelled = Detail::MakeRecycled<Observable<bool>>(false); }

    CancellationToken Token() const { return token; }
    bool IsCancelled() const { return token.IsCancelled(); }
    void Cancel() const { Token().cancelled->Set(true); }

    /// Cancels the current token and issues a new one.
    CancellationToken Restart() {
        const CancellationSource old = std::exchange(*this, CancellationSource());
        CancellationToken fresh = token;
        old.Cancel();
        return fresh;
    }

private:
    CancellationToken token;
};

} // namespace Platform
