/*
 * Registers logins and checks their passwords against PBKDF2 hashes in the database. Register
 * stores the hash with the owner, and Verify repeats the computation from the stored row and
 * returns that owner. Names are kept apart by realm, so one login can exist in several.
 */
#include "platform/local/Credentials.h"

#include "platform/local/LocalDatabase.h"
#include "platform/services/ServiceError.h"
#include "platform/storage/Sha256.h"

#include <openssl/evp.h>

namespace Platform {

namespace {

// Neither this nor the key size is stored with a row, so changing one makes existing passwords
// fail.
constexpr int Iterations = 100'000;
constexpr int KeyBytes = 32;

// Both callers pass the owner as the salt, so the same password hashes differently for different
// owners.
std::string Hash(const std::string& password, const std::string& salt) {
    std::string key(KeyBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          Iterations, EVP_sha256(), KeyBytes, reinterpret_cast<unsigned char*>(key.data())) != 1) {
        throw ServiceError(ServiceErrorCode::Unavailable, "The password could not be hashed");
    }
    return Sha256::Hex(key);
}

} // namespace

void Credentials::Register(const std::string& login, const std::string& password, const std::string& owner) {
    if (login.empty() || password.empty()) {
        throw ServiceError(ServiceErrorCode::InvalidArgument, "A name and a password are needed");
    }
    if (database.FindText("SELECT owner FROM credentials WHERE realm = ? AND login = ?", {realm, login})) {
        throw ServiceError(ServiceErrorCode::AlreadyExists, "That name is taken");
    }
    // The values go by position and must follow the order of the table's columns.
    database.Run("INSERT INTO credentials VALUES (?, ?, ?, ?)", {realm, login, Hash(password, owner), owner});
}

std::string Credentials::Verify(const std::string& login, const std::string& password) const {
    const auto rows = database.Run("SELECT hash, owner FROM credentials WHERE realm = ? AND login = ?", {realm, login});
    // The check for no rows comes first because the rest reads the front row. Both failures give
    // the same error.
    if (rows.empty() || rows.front().Text(0) != Hash(password, rows.front().Text(1))) {
        throw ServiceError(ServiceErrorCode::Unauthenticated, "The name or the password is wrong");
    }
    return rows.front().Text(1);
}

} // namespace Platform
