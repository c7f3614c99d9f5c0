/*
 * Turns numbers into strings for display. The integer forms convert to float and use the float
 * forms, and NumberUtility does the formatting and shortening. The shortened forms then add a
 * suffix in the current language, found by matching the coefficient to a tag.
 */
#include "content/language/NumberExtension.h"

#include "content/language/ILanguageController.h"
#include "core/util/NumberUtility.h"

#include <array>

namespace Com::Pelvanto::Nyra::LanguageSystem::NumberExtension {

namespace NumberUtility = Util::NumberUtility;

namespace {

/// Empty for a number that was left whole.
std::string_view SuffixTag(std::string_view coefficient) {
    constexpr auto Tags = std::to_array<std::pair<std::string_view, std::string_view>>({
        {NumberUtility::CoefficientThousand, "thousandShort"},
        {NumberUtility::CoefficientMillion, "millionShort"},
        {NumberUtility::CoefficientBillion, "billionShort"},
        {NumberUtility::CoefficientTrillion, "trillionShort"},
    });
    for (const auto& [key, tag] : Tags) {
        if (key == coefficient) {
            return tag;
        }
    }
    // GetText gives an empty tag back unchanged, so a number without a coefficient gets no suffix.
    return {};
}

} // namespace

std::string FormatInt(int value) {
    return FormatFloat(static_cast<float>(value), 0);
}

std::string FormatFloat(float value, int digits) {
    return NumberUtility::FormatFloat(value, digits);
}

std::string FormatFloat01(float value, int digits) {
    // Clamping comes before scaling, so the number stays within 0 and 100: 1.2 is cut to 1 and
    // becomes 100, and -0.5 becomes 0.
    return FormatFloat(std::clamp(value, 0.0F, 1.0F) * 100, digits) + '%';
}

std::string FormatFloatShortened(float value, const ILanguageController& language, int digits, float thousandLimit) {
    const auto [number, coefficient] = NumberUtility::FormatFloatShortened(value, digits, thousandLimit);
    return number + language.GetText(SuffixTag(coefficient));
}

std::string FormatIntShortened(int value, const ILanguageController& language, int thousandLimit, int digits) {
    // With a limit of 10000, 9999 is formatted with no decimals and 10000 with `digits`.
    return FormatFloatShortened(static_cast<float>(value), language, value < thousandLimit ? 0 : digits,
                                static_cast<float>(thousandLimit));
}

} // namespace Com::Pelvanto::Nyra::LanguageSystem::NumberExtension
