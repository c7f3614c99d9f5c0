#pragma once

#include "core/util/Prelude.h"

namespace Platform {
class Container;
}

namespace Com::Pelvanto::Nyra::Util::Config::ConfigInstaller {

/// Opens the save store, moves older versions' values into it and has it saved from then on. Call it before any other
/// installer: services read the store as they are made.
void Install(Container& container);

} // namespace Com::Pelvanto::Nyra::Util::Config::ConfigInstaller
