#pragma once

#include <string>
#include <vector>

namespace Bake::Pictures {

/// What one level asks for, by prop.
struct Level {
    /// "Hidden", "Difference" or "FindAll".
    std::string mode;
    /// In the order in which they are asked for.
    std::vector<std::string> find;
    /// The set that a FindAll level scatters over the room.
    std::string set;
    /// The secret object of a clue level.
    std::string secret;
    /// "file:line", for messages.
    std::string source;
};

} // namespace Bake::Pictures
