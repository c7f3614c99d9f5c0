#pragma once

#include <string_view>

namespace Com::Pelvanto::Nyra::Util {

/// A flag as the reports spell it.
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace Com::Pelvanto::Nyra::Util
