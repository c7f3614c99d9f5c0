#pragma once

namespace Com::Pelvanto::Nyra::Gameplay {

/// A part of a room, in the pixels of its drawing from the top left.
struct RoomArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Where the differences of a difference level lie. Both copies show all of it from the start on every screen, and
/// the bake refuses a difference whose middle lies elsewhere.
inline constexpr RoomArea DifferenceArea{900, 140, 800, 850};
/// How far past that area the first view reaches, so that a difference at its edge is whole and can be tapped.
inline constexpr float DifferenceMargin = 40;
/// Pixels of a room's drawing in a unit of the world.
inline constexpr float RoomPixelsPerUnit = 100;

} // namespace Com::Pelvanto::Nyra::Gameplay
