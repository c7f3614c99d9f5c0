#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Finally.h"
#include "platform/async/Observable.h"

namespace Com::Pelvanto::Nyra::Util {

/// Sets a service's flag, and clears it when the result is run or dropped; so also when its task fails or is stopped.
inline Finally Raise(Observable<bool>& flag) {
    flag.Set(true);
    return Finally([&flag] { flag.Set(false); });
}

} // namespace Com::Pelvanto::Nyra::Util
