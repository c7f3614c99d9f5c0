#include "online/account/PlxUtils.h"

#include <algorithm>
#include <bit>

namespace Revizidur::Plx::Auth::PlxUtils {

namespace {

constexpr int MaxUnits = 50;

/// The UTF-16 units of the character that this UTF-8 byte starts; none for a byte that continues one.
int UnitsOf(char byte) {
    switch (std::countl_one(static_cast<unsigned char>(byte))) {
    case 1:
        return 0;
    case 4:
        return 2;
    default:
        return 1;
    }
}

} // namespace

std::string ValidatePlayerNameFromPlx(std::string playerName) {
    const size_t mark = playerName.find_last_not_of("0123456789");
    if (mark != std::string::npos && playerName[mark] == '#') {
        playerName.resize(mark);
    }
    return playerName;
}

std::string ValidatePlayerNameFromService(std::string playerName) {
    std::ranges::replace(playerName, ' ', '%');
    int units = 0;
    const auto excess =
        std::ranges::find_if(playerName, [&](char byte) { return (units += UnitsOf(byte)) > MaxUnits; });
    playerName.erase(excess, playerName.end());
    return playerName;
}

} // namespace Revizidur::Plx::Auth::PlxUtils
