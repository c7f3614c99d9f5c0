#include "online/leaderboards/views/UserNameHelper.h"

#include <algorithm>

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard::UserNameHelper {

std::string FormatUserName(std::string_view userName) {
    const size_t beforeDigits = userName.find_last_not_of("0123456789");
    const bool hasSuffix = beforeDigits != std::string_view::npos && userName[beforeDigits] == '#';
    std::string name(hasSuffix ? userName.substr(0, beforeDigits) : userName);
    std::ranges::replace(name, '%', ' ');
    return name;
}

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard::UserNameHelper
