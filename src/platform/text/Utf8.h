#pragma once

#include <string>
#include <string_view>

namespace Platform::Utf8 {

/// Removes the first code point from `text`, which must not be empty. A malformed byte reads as U+FFFD.
char32_t Take(std::string_view& text);
void Append(std::string& text, char32_t codePoint);

/// For Latin-1 and Cyrillic; any other letter comes back as it is.
char32_t ToUpper(char32_t codePoint);

} // namespace Platform::Utf8
