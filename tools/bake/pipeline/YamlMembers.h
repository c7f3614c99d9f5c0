#pragma once

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace Bake {

using Members = std::initializer_list<std::string_view>;

/// Sets `value` from `node` when the member is there, and leaves it as it was when it is not.
template <class T>
void ReadOptional(const YAML::Node& node, T& value) {
    if (node) {
        value = node.as<T>();
    }
}

/// The key of the first member of `map` that none of the lists in `known` names, if there is one.
inline std::optional<YAML::Node> UnknownMember(const YAML::Node& map, std::initializer_list<Members> known) {
    for (const auto& member : map) {
        const std::string& name = member.first.Scalar();
        if (std::ranges::none_of(known, [&](Members names) { return std::ranges::count(names, name) > 0; })) {
            return member.first;
        }
    }
    return std::nullopt;
}

} // namespace Bake
