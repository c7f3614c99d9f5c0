/*
 * Converts between bytes and padded Base64 through OpenSSL's block functions, working out each
 * result's size beforehand and cutting off the padding's share after decoding.
 */
#include "platform/storage/Base64.h"

#include <openssl/evp.h>

#include <cctype>

namespace Platform::Base64 {

namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::string Encode(std::string_view bytes) {
    // Each 3 bytes, or part of them, give 4 digits: 4 bytes make (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Bytes(text), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char character) { return std::isspace(character) != 0; });
    const std::size_t padding = (digits.ends_with('=') ? 1 : 0) + (digits.ends_with("==") ? 1 : 0);
    if (digits.size() % 4 != 0 || digits.find('=') < digits.size() - padding) {
        return std::nullopt;
    }
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size())) != std::ssize(bytes)) {
        return std::nullopt;
    }
    // EVP_DecodeBlock counts each "=" as a zero byte, so "QQ==" gives 3 bytes, of which 1 stays.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Platform::Base64
