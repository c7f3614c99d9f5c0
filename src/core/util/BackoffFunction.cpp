/*
 * Repeats an asynchronous check until it succeeds, with a growing wait between tries.
 */
#include "core/util/BackoffFunction.h"

#include "platform/async/Wait.h"
#include "platform/math/Math.h"

namespace Com::Pelvanto::Nyra::Util::Backoff::BackoffFunction {

Task<> TryConnect(Check checkAction, CancellationToken token, int maxDelayMilliseconds, int initialDelayMilliseconds,
                  float exponentialRate) {
    int delay = initialDelayMilliseconds;
    token.ThrowIfCancelled();
    while (!co_await checkAction(token)) {
        token.ThrowIfCancelled();
        co_await Delay(delay / 1000.0, Clock::Scaled, token);
        // With the defaults the waits are 1000, 2000, 4000, 8000 and 16000 ms, then 30000 from
        // there on, as 32000 is over the cap.
        delay = std::min(ToInt(exponentialRate * static_cast<float>(delay)), maxDelayMilliseconds);
    }
}

} // namespace Com::Pelvanto::Nyra::Util::Backoff::BackoffFunction
