/*
 * Wraps the save text in two layers: Encrypt enciphers and then encodes as Base64, and Decrypt
 * undoes both in reverse.
 */
#include "core/config/AesEncryptionHelper.h"

#include "BuildSettings.h"
#include "platform/storage/Aes.h"
#include "platform/storage/Base64.h"

#include <stdexcept>

namespace Com::Pelvanto::Nyra::Util::Config::AesEncryptionHelper {

namespace {

const Aes& Cipher() {
    // Built on the first use and shared by all later calls.
    static const Aes cipher(Base64::Decode(BuildSettings::SaveKey).value_or(""),
                            Base64::Decode(BuildSettings::SaveIv).value_or(""));
    return cipher;
}

} // namespace

std::string Encrypt(std::string_view plainText) {
    return Base64::Encode(Cipher().Encrypt(plainText));
}

std::string Decrypt(std::string_view cipherText) {
    // Bad Base64 and a failed decipherment both end as an empty optional, so one test covers them.
    auto plainText =
        Base64::Decode(cipherText).and_then([](const std::string& bytes) { return Cipher().Decrypt(bytes); });
    if (!plainText) {
        throw std::runtime_error("The text cannot be deciphered");
    }
    return *std::move(plainText);
}

} // namespace Com::Pelvanto::Nyra::Util::Config::AesEncryptionHelper
