#pragma once

#include <string>

namespace Platform {

class LocalDatabase;

/// Log-in names and passwords of one service. Only a salted hash of each password is kept.
class Credentials {
public:
    Credentials(LocalDatabase& database, std::string realm) : database(database), realm(std::move(realm)) {}

    /// Throws InvalidArgument for an empty name or password, and AlreadyExists for a name that is taken.
    void Register(const std::string& login, const std::string& password, const std::string& owner);

    /// Gives the owner. Throws Unauthenticated.
    std::string Verify(const std::string& login, const std::string& password) const;

private:
    LocalDatabase& database;
    std::string realm;
};

} // namespace Platform
