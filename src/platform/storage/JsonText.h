#pragma once

#include "platform/storage/Json.h"

#include <optional>
#include <string_view>

/// Reads JSON that comes from outside. Copying or writing a value takes stack for each level, so a text that is nested
/// deeper than any real one is refused.
namespace Platform::JsonText {

/// Throws when `text` is not such JSON.
Json Parse(std::string_view text);
std::optional<Json> TryParse(std::string_view text);

} // namespace Platform::JsonText
