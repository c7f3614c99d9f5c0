#pragma once

#include "progression/definitions/DialogInfo.h"
#include "progression/models/LevelSystemTypes.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

/// A dialog to play, and the moment it belongs to.
struct DialogModel : DialogInfo {
    DialogType dialogType = DialogType::PreStory;
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
