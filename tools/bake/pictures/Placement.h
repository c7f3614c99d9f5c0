#pragma once

#include <string>

namespace Bake::Pictures {

/// How a prop meets the room, which decides what `x` and `y` mean and what shadow it casts.
enum class Pose {
    /// Upright, with its lowest point on the given spot.
    Stand,
    /// Flat on a table or the floor, so foreshortened; centred on the spot.
    Lie,
    /// Against a wall; centred on the spot.
    Hang,
    /// In the air, with no shadow; centred on the spot.
    Fly,
};

/// One prop in a room. Lengths are the room's pixels, counted from its top left.
struct Placement {
    /// What levels and the game call it; empty for decor.
    std::string id;
    std::string prop;
    /// Its entry in the table of names; the prop, unless the picture says otherwise.
    std::string name;
    float x = 0;
    float y = 0;
    /// The longer side of the drawing.
    float size = 0;
    Pose pose = Pose::Stand;
    /// Degrees, clockwise.
    float turn = 0;
    bool flip = false;
    /// Whether the room's front layer covers it.
    bool behind = false;
    /// The material that replaces the prop's own colours, if any.
    std::string finish;
    /// The prop that must be found before this one appears as a target, if any.
    std::string after;
    /// "file:line", for messages.
    std::string source;

    /// Smaller things are worth more, and are given longer.
    int Points() const {
        if (size < 45) {
            return 150;
        }
        return size < 75 ? 120 : 100;
    }
    float Seconds() const { return static_cast<float>(Points()) / 10; }
};

} // namespace Bake::Pictures
