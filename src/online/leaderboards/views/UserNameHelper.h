#pragma once

#include <string>
#include <string_view>

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard::UserNameHelper {

/// A name as the backend stores it, made fit to read: "Anna%Lee#07" is "Anna Lee".
std::string FormatUserName(std::string_view userName);

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard::UserNameHelper
