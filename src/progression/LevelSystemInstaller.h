#pragma once

#include "core/util/Prelude.h"

namespace Platform {
class Container;
}

namespace Com::Pelvanto::Nyra::LevelSystem::LevelSystemInstaller {

/// Binds ILevelSystemController and Migrations. Needs the asset loader, texts and the economy.
void Install(Container& container);

} // namespace Com::Pelvanto::Nyra::LevelSystem::LevelSystemInstaller
