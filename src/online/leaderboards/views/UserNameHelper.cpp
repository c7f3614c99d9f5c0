/*
 * Makes a stored player name readable: PlxUtils validates it first, then percent signs in the
 * result become spaces.
 */
#include "online/leaderboards/views/UserNameHelper.h"

#include "online/account/PlxUtils.h"

#include <algorithm>

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard::UserNameHelper {

std::string FormatUserName(std::string_view userName) {
    std::string name = Revizidur::Plx::Auth::PlxUtils::ValidatePlayerNameFromPlx(std::string(userName));
    std::ranges::replace(name, '%', ' ');
    return name;
}

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard::UserNameHelper
