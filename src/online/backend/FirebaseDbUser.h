#pragma once

#include "core/util/Prelude.h"

#include <optional>
#include <string>

namespace Com::Pelvanto::Nyra::Backend {

/// The player's identities as the backend keeps them. One that is not linked is an empty text; a detail that could not
/// be read is left out.
struct FirebaseDbUser {
    std::string plxId;
    std::string facebookId;
    std::optional<std::string> facebookName = "";
    std::optional<std::string> facebookEmail = "";
    std::string playGamesId;
    std::string playGamesName;
    std::string gameCenterId;
    std::string gameCenterName;

    void DescribeJson(auto& members) {
        members("plxId", plxId);
        members("facebookId", facebookId);
        members("facebookName", facebookName);
        members("playGamesId", playGamesId);
        members("playGamesName", playGamesName);
        members("gameCenterId", gameCenterId);
        members("gameCenterName", gameCenterName);
        members("facebookEmail", facebookEmail);
    }
};

} // namespace Com::Pelvanto::Nyra::Backend
