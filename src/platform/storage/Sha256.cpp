/*
 * Hashes bytes with OpenSSL in a single call, and spells the same digest as text.
 */
#include "platform/storage/Sha256.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace Platform::Sha256 {

std::string Digest(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : Digest(bytes)) {
        // The width of two keeps leading zeros: 10 becomes "0a", not "a".
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

} // namespace Platform::Sha256
