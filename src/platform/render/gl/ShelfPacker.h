#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace Platform {

/// Shares out a square page in rows of like height. A row can be used anew once all that was in it is given back.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : side(side) {}

    /// The top left corner of a free area; none when there is no room.
    std::optional<glm::ivec2> Take(glm::ivec2 size);
    void GiveBack(glm::ivec2 corner);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
        int tenants = 0;
    };

    int side;
    /// From the top down, without gaps. Empty ones are never neighbours.
    std::vector<Shelf> shelves{{.height = side}};
};

} // namespace Platform
