/*
 * Checks that versions are ordered part by part as numbers, so 1.2.9 is older than 1.10.0 because
 * 2 is less than 10, and that malformed text throws.
 */
#include "core/update/ForceUpdateManager.h"

#include <gmock/gmock.h>

namespace Com::Pelvanto::Nyra::ForceUpdateSystem {
namespace {

TEST(ForceUpdateTest, VersionsCompareNumberByNumber) {
    EXPECT_TRUE(IsOlder("1.2.9", "1.10.0"));
    // When the shared parts are equal, the version with fewer parts is the older one.
    EXPECT_TRUE(IsOlder("1.2", "1.2.0"));
    EXPECT_FALSE(IsOlder("1.2.0", "1.2"));
    EXPECT_FALSE(IsOlder("1.2.0", "1.2.0"));
    for (const char* text : {"", "2", "1.2.", "1.-2", "1.2.3.4.5", "1.x", "1.99999999999"}) {
        EXPECT_THROW(IsOlder("1.0", text), std::invalid_argument) << text;
    }
}

} // namespace
} // namespace Com::Pelvanto::Nyra::ForceUpdateSystem
