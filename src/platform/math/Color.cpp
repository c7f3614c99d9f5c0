/*
 * Reads hex text into one 32-bit number, red in the top byte, and splits that into channels; a
 * wrong length or digit gives nothing.
 */
#include "platform/math/Color.h"

#include <charconv>
#include <cstdint>

namespace Platform {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (!hasAlpha) {
        // "#ff8000" reads as 0xff8000 and becomes 0xff8000ff, opaque.
        bits = bits << 8U | 0xffU;
    }
    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xffU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace Platform
