/*
 * Hands out areas from left to right in rows, and opens a row by splitting an empty one. Space
 * within a row is not reused piecemeal: its fill only grows until the last tenant leaves, and then
 * the row merges with its empty neighbours.
 */
#include "platform/render/gl/ShelfPacker.h"

#include <algorithm>
#include <bit>

namespace Platform {
namespace {

/// Rounds up to one of a few heights, which wastes a fifth at most.
int ShelfHeight(int height) {
    // For 100 the step is 64 / 4 = 16, which gives 112.
    const int step = std::max(static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4, 8);
    return (height + step - 1) / step * step;
}

} // namespace

std::optional<glm::ivec2> ShelfPacker::Take(glm::ivec2 size) {
    const int height = ShelfHeight(size.y);
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& each) { return each.height == height && each.filled + size.x <= side; });
    if (shelf == shelves.end()) {
        shelf =
            std::ranges::find_if(shelves, [&](const Shelf& each) { return each.tenants == 0 && each.height > height; });
        // The width is checked before the split, so a failed request leaves the rows unchanged.
        if (shelf == shelves.end() || size.x > side) {
            return std::nullopt;
        }
        const int top = shelf->top;
        *shelf = {top + height, shelf->height - height};
        shelf = shelves.insert(shelf, {top, height});
    }
    ++shelf->tenants;
    shelf->filled += size.x;
    return glm::ivec2(shelf->filled - size.x, shelf->top);
}

// Takes a corner that Take gave, once; its y alone identifies the row.
void ShelfPacker::GiveBack(glm::ivec2 corner) {
    const auto shelf = std::ranges::find(shelves, corner.y, &Shelf::top);
    if (--shelf->tenants > 0) {
        return;
    }
    const auto isEmpty = [](const Shelf& each) { return each.tenants == 0; };
    const auto first = shelf != shelves.begin() && isEmpty(shelf[-1]) ? shelf - 1 : shelf;
    const auto last = shelf + 1 != shelves.end() && isEmpty(shelf[1]) ? shelf + 1 : shelf;
    *first = {first->top, last->top + last->height - first->top};
    shelves.erase(first + 1, last + 1);
}

} // namespace Platform
