#include "platform/services/device/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Testing {
namespace {

/// The tests read the game's texts in its own first language, whatever the locale of the machine that runs them: a
/// fresh start takes the language that the locale names. Those about the device's language set it themselves.
class NeutralLocale final : public ::testing::Environment {
public:
    void SetUp() override {
        for (const char* variable : Platform::LocaleVariables) {
            unsetenv(variable);
        }
    }
};

[[maybe_unused]] const ::testing::Environment* const Locale = ::testing::AddGlobalTestEnvironment(new NeutralLocale);

} // namespace
} // namespace Testing
