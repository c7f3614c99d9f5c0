/*
 * Turns numbers into display text in three steps: Round settles the value, Fixed prints it with a
 * set count of decimals, and FormatFloat adds commas. The shortened form passes a scaled value
 * through FormatFloat, while percents and byte sizes use Fixed directly and so get no commas. No
 * state is kept between calls.
 */
#include "core/util/NumberUtility.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Com::Pelvanto::Nyra::Util::NumberUtility {

namespace {

constexpr std::array<std::string_view, 9> SizeSuffixes = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
constexpr int Lowest = std::numeric_limits<int>::min();
constexpr int Highest = std::numeric_limits<int>::max();

double Round(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    // Adding zero turns -0 into 0.
    return std::round(value * scale) / scale + 0.0;
}

// Rounding comes before printing because fmt would break an exact tie towards the even digit:
// 0.125 with two digits gives 0.13 here, not 0.12.
std::string Fixed(double value, int digits) {
    return fmt::format("{:.{}f}", Round(value, digits), digits);
}

} // namespace

std::string FormatFloat(float value, int digits) {
    constexpr std::size_t GroupSize = 3;
    std::string text = Fixed(value, std::max(digits, 0));
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Walks left from the point, or from the end when there is none, so earlier insertions never
    // shift the places still to come. "-123456" gets one comma at index 4 and stops there, since
    // the sign is not counted as a digit.
    for (std::size_t end = std::min(text.find('.'), text.size()); end > firstDigit + GroupSize; end -= GroupSize) {
        text.insert(end - GroupSize, 1, ',');
    }
    return text;
}

ShortenedNumber FormatFloatShortened(float value, int digits, float thousandLimit) {
    value = std::max(value, 0.0F);
    if (value < thousandLimit) {
        return {FormatFloat(value, digits), {}};
    }
    if (value < 1e6F) {
        return {FormatFloat(value / 1e3F, digits), CoefficientThousand};
    }
    if (value < 1e9F) {
        return {FormatFloat(value / 1e6F, digits), CoefficientMillion};
    }
    if (value < 1e12F) {
        return {FormatFloat(value / 1e9F, digits), CoefficientBillion};
    }
    return {FormatFloat(value / 1e12F, digits), CoefficientTrillion};
}

std::string FormatPercent01(float value) {
    return Fixed(value * 100.0F, 1);
}

std::string FormatBytes(std::int64_t bytes) {
    auto size = static_cast<double>(bytes);
    std::size_t magnitude = 0;
    // Tests the rounded size, so 999.96 moves on to the next unit instead of printing as 1000.0.
    // The step is 1024 but the limit 1000: 1000 bytes become "1.0 KB".
    for (; Round(size, 1) >= 1000; size /= 1024) {
        ++magnitude;
    }
    return fmt::format("{} {}", Fixed(size, 1), SizeSuffixes.at(magnitude));
}

int AddSaturated(int left, int right) {
    // The sum is taken in 64 bits, where two ints cannot overflow, and only then clamped.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{left} + right, Lowest, Highest));
}

} // namespace Com::Pelvanto::Nyra::Util::NumberUtility
