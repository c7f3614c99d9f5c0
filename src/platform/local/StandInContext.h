#pragma once

#include "platform/local/IDesktop.h"
#include "platform/local/IStandInScreens.h"
#include "platform/local/LocalDatabase.h"
#include "platform/local/StandInCatalog.h"
#include "platform/local/Switchboard.h"

namespace Platform {

/// What all the stand-ins share.
class StandInContext final : public Owner {
public:
    explicit StandInContext(const std::filesystem::path& file);

    /// Without screens, a prompt runs its time or else takes its first choice.
    Task<std::string> Ask(StandInPrompt prompt) const;

    void Notify(const std::string& text) const;

    /// Makes a token that stands for `subject` for the rest of this run, and only for `purpose`.
    std::string IssueToken(const std::string& purpose, const std::string& subject);

    /// Gives a token's subject. Throws InvalidToken.
    std::string Redeem(const std::string& purpose, const std::string& token) const;

    LocalDatabase database;
    Switchboard switchboard;
    StandInCatalog catalog;
    /// Ends when the catalog has been filled.
    Task<> stocked;
    IStandInScreens* screens = nullptr;
    IDesktop* desktop = nullptr;

private:
    std::map<std::pair<std::string, std::string>, std::string> subjects;
};

} // namespace Platform
