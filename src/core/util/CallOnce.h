#pragma once

#include <functional>
#include <utility>

namespace Com::Pelvanto::Nyra::Util {

/// Empties `action` and then calls what it held, if anything. The call may safely set it again.
inline void CallOnce(std::function<void()>& action) {
    if (const auto taken = std::exchange(action, nullptr)) {
        taken();
    }
}

} // namespace Com::Pelvanto::Nyra::Util
