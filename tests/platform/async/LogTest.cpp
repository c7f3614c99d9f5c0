/*
 * Runs two throwing callables under a capture of the log: the cancellation leaves no entry, the
 * runtime error leaves just its message, and neither exception reaches the test.
 */
#include "platform/async/Log.h"

#include "platform/async/OperationCancelled.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(Log, GuardedLogsFailuresButNotCancellations) {
    std::vector<std::string> entries;
    const Log::Capture capture([&](std::string_view entry) { entries.emplace_back(entry); });

    Log::Guarded([] { throw OperationCancelled(); });
    Log::Guarded([] { throw std::runtime_error("broken"); });

    EXPECT_THAT(entries, testing::ElementsAre("broken"));
}

} // namespace
} // namespace Platform
