#include "core/util/BackoffFunction.h"

#include "core/util/NumberUtility.h"
#include "platform/async/Wait.h"

namespace Com::Pelvanto::Nyra::Util::Backoff::BackoffFunction {

Task<> TryConnect(Check checkAction, CancellationToken token, int maxDelayMilliseconds, int initialDelayMilliseconds,
                  float exponentialRate) {
    int delay = initialDelayMilliseconds;
    token.ThrowIfCancelled();
    while (!co_await checkAction(token)) {
        token.ThrowIfCancelled();
        co_await Delay(delay / 1000.0, Clock::Scaled, token);
        delay = std::min(NumberUtility::ToInt(exponentialRate * static_cast<float>(delay)), maxDelayMilliseconds);
    }
}

} // namespace Com::Pelvanto::Nyra::Util::Backoff::BackoffFunction
