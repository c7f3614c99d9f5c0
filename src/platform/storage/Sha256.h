#pragma once

#include <string>
#include <string_view>

namespace Platform::Sha256 {

/// The 32 bytes of the digest.
std::string Digest(std::string_view bytes);

/// The digest as 64 lower-case hexadecimal digits.
std::string Hex(std::string_view bytes);

} // namespace Platform::Sha256
