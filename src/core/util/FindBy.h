#pragma once

#include "core/util/Prelude.h"

#include <algorithm>
#include <iterator>

namespace Com::Pelvanto::Nyra::Util {

/// The first of `records` whose `member` equals `value`, or null.
auto* FindBy(auto& records, auto member, const auto& value) {
    const auto found = std::ranges::find(records, value, member);
    return found == std::end(records) ? nullptr : &*found;
}

} // namespace Com::Pelvanto::Nyra::Util
