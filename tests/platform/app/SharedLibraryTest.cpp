/*
 * Loads the system's maths library by name and looks functions up in it, then checks that a
 * missing library or function is reported by an exception that names it.
 */
#include "platform/app/SharedLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Platform;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SharedLibraryTest, FindsWhatTheLibraryHas) {
    const SharedLibrary library("libm.so.6", "maths library");
    // The type of this pointer has to match the real function, as a symbol looked up by name
    // carries no signature to check against.
    double (*squareRoot)(double) = nullptr;
    library.Find("sqrt", squareRoot);
    ASSERT_NE(squareRoot, nullptr);
    EXPECT_EQ(squareRoot(16), 4);
}

TEST(SharedLibraryTest, NamesWhatIsMissing) {
    EXPECT_THAT([] { const SharedLibrary absent("libnyra-absent.so.1", "absent library"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("The absent library is missing")));

    const SharedLibrary library("libm.so.6", "maths library");
    void (*function)() = nullptr;
    EXPECT_THAT([&] { library.Find("nyra_absent_function", function); },
                ThrowsMessage<std::runtime_error>(HasSubstr("The maths library lacks nyra_absent_function")));
    // A failed search leaves the pointer as it was.
    EXPECT_EQ(function, nullptr);
}

} // namespace
