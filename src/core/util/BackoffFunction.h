#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"

namespace Com::Pelvanto::Nyra::Util::Backoff::BackoffFunction {

using Check = std::function<Task<bool>(CancellationToken)>;

/// Runs `checkAction` at once, and again after ever longer waits in scaled time, until it gives true. Ends early when
/// the check throws or the token is cancelled. Await it from an owned task, so that it stops with what the check uses.
Task<> TryConnect(Check checkAction, CancellationToken token = {}, int maxDelayMilliseconds = 30000,
                  int initialDelayMilliseconds = 1000, float exponentialRate = 2);

} // namespace Com::Pelvanto::Nyra::Util::Backoff::BackoffFunction
