#pragma once

#include "core/util/Prelude.h"

namespace Platform {
class Container;
}

/// Binds the mobile backend's wrappers and the analytics that go through them.
namespace Com::Pelvanto::Nyra::Backend::FirebaseInstaller {

void Install(Container& container);

} // namespace Com::Pelvanto::Nyra::Backend::FirebaseInstaller
