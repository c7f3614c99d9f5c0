#pragma once

namespace Com::Pelvanto::Nyra::Tutorial {

/// A gesture that the popup "MovementPopup" teaches.
enum class MovementState { Zoom, Move };

} // namespace Com::Pelvanto::Nyra::Tutorial
