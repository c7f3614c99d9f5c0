#pragma once

#include "core/util/Prelude.h"

namespace Com::Pelvanto::Nyra::Util::ConfigMigration {

/// Moves the values that older versions kept in the preferences into the save store. They leave the preferences only
/// once the store is safely on disk. Finds nothing, and writes nothing, the second time.
void CheckMigration();

} // namespace Com::Pelvanto::Nyra::Util::ConfigMigration
