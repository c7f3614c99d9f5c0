/*
 * Turns a locale name into a language by using its code's position in a table as the enumeration's
 * number. DeviceLanguage passes on the first variable that is set and not empty, and tries no
 * later one even if the result is Unknown.
 */
#include "platform/services/device/SystemLanguage.h"

#include <array>
#include <cstdlib>

namespace Platform {

namespace {

/// The codes that locales use, in the order of the enumeration.
constexpr std::array<std::string_view, 43> LocaleCodes{"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",
                                                       "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is", "id", "it",
                                                       "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro", "ru", "hr", "sk",
                                                       "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh", "hi"};
// Unknown comes last, so its number equals the count of languages; one added without a code stops
// the build.
static_assert(LocaleCodes.size() == static_cast<std::size_t>(SystemLanguage::Unknown));

} // namespace

SystemLanguage DeviceLanguage() {
    for (const char* variable : LocaleVariables) {
        if (const char* locale = std::getenv(variable); locale != nullptr && *locale != '\0') {
            return LanguageOfLocale(locale);
        }
    }
    return SystemLanguage::Unknown;
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // "es_MX.UTF-8" becomes "es" and a list such as "de:fr" becomes "de"; without a separator the
    // whole text is kept.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
    // A code that is not found gives the end position, 43, which is Unknown. The first match
    // counts, so "zh" gives 6, Chinese.
    return static_cast<SystemLanguage>(std::ranges::find(LocaleCodes, code) - LocaleCodes.begin());
}

} // namespace Platform
