/*
 * Translates between languages and their codes through one table, in which a code's position is
 * the number of its language. Both directions rely on this, so a change to the enumeration's order
 * needs the same change in the table.
 */
#include "content/language/SystemLanguageExtension.h"

#include <array>

namespace Revizidur::LanguageSystem::SystemLanguageExtension {

namespace {

/// In the order of the enumeration.
constexpr std::array<std::string_view, 40> Codes{"ad", "ar", "eu", "by", "bg", "ca", "zh", "cs", "da", "nl",
                                                 "en", "et", "fo", "fi", "fr", "de", "el", "iw", "hu", "is",
                                                 "in", "it", "ja", "jo", "lv", "lt", "no", "pl", "pt", "ro",
                                                 "ru", "sh", "sk", "sl", "es", "sw", "th", "tr", "uk", "vi"};

} // namespace

std::string_view ToIsoString(SystemLanguage language) {
    // A negative value would wrap to a huge index, so the single comparison below covers both ends
    // of the range.
    const auto index = static_cast<std::size_t>(language);
    return index < Codes.size() ? Codes[index] : "en";
}

SystemLanguage FromIsoString(std::string_view code) {
    const auto* found = std::ranges::find(Codes, code);
    // "ar" is found at position 1 and gives the language numbered 1.
    return found == Codes.end() ? SystemLanguage::Unknown : static_cast<SystemLanguage>(found - Codes.begin());
}

} // namespace Revizidur::LanguageSystem::SystemLanguageExtension
