#pragma once

#include "driver/GameSession.h"

namespace Driver {

// Between the game's pixels, from the bottom left, and a screenshot's, from the top left. Each is its own inverse.
Vec2 Flip(Vec2 point);
Rect Flip(const Rect& rect);

/// The answer to `look`.
Json Look(GameSession& game);

/// A node and all below it, one line each, with their components and places.
Json DescribeTree(Node& top);

} // namespace Driver
