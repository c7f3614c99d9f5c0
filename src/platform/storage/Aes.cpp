/*
 * Encrypts and decrypts whole texts in memory through OpenSSL, with one routine for both
 * directions. The constructor checks the sizes of key and vector because OpenSSL gets them as bare
 * pointers and could not notice a short one.
 */
#include "platform/storage/Aes.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Platform {

namespace {

constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

Aes::Aes(std::string key, std::string iv) : key(std::move(key)), iv(std::move(iv)) {
    // The bare names mean the parameters, which have been moved from; this-> reaches the members.
    if (this->key.size() != KeySize || this->iv.size() != BlockSize) {
        throw std::invalid_argument("AES needs a key of 32 bytes and an initialisation vector of 16");
    }
}

std::string Aes::Encrypt(std::string_view plain) const {
    // Throws std::bad_optional_access if OpenSSL fails.
    return Transform(plain, Direction::Encrypt).value();
}

std::optional<std::string> Aes::Decrypt(std::string_view cipher) const {
    return Transform(cipher, Direction::Decrypt);
}

std::optional<std::string> Aes::Transform(std::string_view input, Direction direction) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough.
    std::string output(input.size() + BlockSize, '\0');
    auto* const target = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // Each step needs the one before it, and the first failure skips the rest. The final step
    // writes after the body and, when decrypting, checks the padding.
    const bool done =
        context &&
        EVP_CipherInit(context.get(), EVP_aes_256_cbc(), Bytes(key), Bytes(iv), std::to_underlying(direction)) != 0 &&
        EVP_CipherUpdate(context.get(), target, &body, Bytes(input), static_cast<int>(input.size())) != 0 &&
        EVP_CipherFinal(context.get(), target + body, &tail) != 0;
    if (!done) {
        return std::nullopt;
    }
    // Encrypting 20 bytes gives a body of 16 and a tail of 16, so the 36 reserved are cut to 32.
    output.resize(static_cast<std::size_t>(body) + tail);
    return output;
}

} // namespace Platform
