#pragma once

#include "core/util/Prelude.h"

namespace Platform {
class Container;
}

namespace Com::Pelvanto::Nyra::LiveSystem::LiveOpsInstaller {

/// Binds the special events, the daily challenge, the weekly score and the newsletter.
void Install(Container& container);

} // namespace Com::Pelvanto::Nyra::LiveSystem::LiveOpsInstaller
