#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

/// A JSON value whose objects keep their insertion order and whose fractions are 32-bit floats, like the game's own
/// numbers: 0.1F is written as 0.1 and 60.0F as 60.0.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

} // namespace Platform
