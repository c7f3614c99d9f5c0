#pragma once

#include "core/util/Prelude.h"

#include <string>

namespace Com::Pelvanto::Nyra::Gameplay {

/// How far the running level has got with one of its targets or secret objects.
struct HiddenObjectStatus {
    std::string id;
    bool isFount = false;
    /// Whether it has been put on the list on screen; it stays set once the object is found.
    bool isCurrent = false;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
