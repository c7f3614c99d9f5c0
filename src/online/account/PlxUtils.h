#pragma once

#include "core/util/Prelude.h"

#include <string>

/// Players' names on their way to and from the game-services backend.
namespace Revizidur::Plx::Auth::PlxUtils {

/// Drops the "#" and digits that the backend appends.
std::string ValidatePlayerNameFromPlx(std::string playerName);

/// Writes spaces as "%" and cuts the name to the backend's limit of 50 UTF-16 units, never inside a character.
std::string ValidatePlayerNameFromService(std::string playerName);

} // namespace Revizidur::Plx::Auth::PlxUtils
