#pragma once

#include "core/util/Prelude.h"

#include <string>
#include <string_view>

/// The cipher of the save store: AES-256 under the build's key, as Base64 text.
namespace Com::Pelvanto::Nyra::Util::Config::AesEncryptionHelper {

std::string Encrypt(std::string_view plainText);

/// Throws for a text that was not made with this build's key.
std::string Decrypt(std::string_view cipherText);

} // namespace Com::Pelvanto::Nyra::Util::Config::AesEncryptionHelper
