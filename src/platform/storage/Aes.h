#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// AES-256 in cipher-block chaining with PKCS#7 padding.
class Aes {
public:
    /// Takes raw bytes: 32 of key and 16 of initialisation vector. Throws std::invalid_argument for other lengths.
    Aes(std::string key, std::string iv);

    std::string Encrypt(std::string_view plain) const;
    /// Nothing when the length or the padding is wrong, as it nearly always is under another key.
    std::optional<std::string> Decrypt(std::string_view cipher) const;

private:
    enum class Direction { Decrypt = 0, Encrypt = 1 };

    std::optional<std::string> Transform(std::string_view input, Direction direction) const;

    std::string key;
    std::string iv;
};

} // namespace Platform
