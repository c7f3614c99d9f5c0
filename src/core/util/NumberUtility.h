#pragma once

#include "core/util/Prelude.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Numbers as text, with comma groups and a decimal point whatever the device's region. Halves round away from zero.
namespace Com::Pelvanto::Nyra::Util::NumberUtility {

// The language tables know the suffixes under these tags.
inline constexpr std::string_view CoefficientThousand = "thousand";
inline constexpr std::string_view CoefficientMillion = "million";
inline constexpr std::string_view CoefficientBillion = "billion";
inline constexpr std::string_view CoefficientTrillion = "trilion";

struct ShortenedNumber {
    std::string number;
    /// Empty when the number was left whole.
    std::string_view coefficient;
};

/// 12345.67 with one digit is "12,345.7".
std::string FormatFloat(float value, int digits = 1);

/// 12345 is "12.3" thousand. Negative values count as 0.
ShortenedNumber FormatFloatShortened(float value, int digits = 1, float thousandLimit = 10000);

/// 0.125 is "12.5", without a percent sign.
std::string FormatPercent01(float value);

/// 1536 is "1.5 KB". Never shows four digits before the point.
std::string FormatBytes(std::int64_t bytes);

/// Adds without overflowing: a sum out of range gives the nearest integer.
int AddSaturated(int left, int right);

} // namespace Com::Pelvanto::Nyra::Util::NumberUtility
