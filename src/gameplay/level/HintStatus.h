#pragma once

namespace Com::Pelvanto::Nyra::Gameplay {

/// Whether a hint can be asked for, is being shown, or is not to be had.
enum class HintStatus { Inactive, Active, Disabled };

} // namespace Com::Pelvanto::Nyra::Gameplay
