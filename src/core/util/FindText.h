#pragma once

#include "core/util/Prelude.h"
#include "platform/storage/Json.h"

#include <optional>
#include <string>

namespace Revizidur::JsonHelper {

/// Nothing unless `json` is an object that holds a text under that name.
inline std::optional<std::string> FindText(const Json& json, const std::string& name) {
    const auto member = json.find(name);
    return member != json.end() && member->is_string() ? std::optional(member->get<std::string>()) : std::nullopt;
}

} // namespace Revizidur::JsonHelper
