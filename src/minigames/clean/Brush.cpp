/*
 * Builds a filled disc as a centre pixel and a series of one-pixel-wide rings, each found by
 * walking two arcs together and filling the columns between them. One eighth is computed, and
 * mirroring and quarter turns give the rest.
 */
#include "minigames/clean/Brush.h"

namespace Com::Pelvanto::Clean {
namespace {

/// Walks one eighth of a circle row by row, by the midpoint rule.
struct Arc {
    explicit Arc(int radius) : x(radius), error(1 - radius) {}

    void StepTo(int y) {
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x + 1);
        }
    }

    int x;
    int error;
};

/// The pixel and its three turns about the centre, clockwise.
void AddTurns(Brush::Ring& ring, int x, int y) {
    ring.insert(ring.end(), {{x, y}, {y, -x}, {-x, -y}, {-y, x}});
}

} // namespace

// Ring 0 is the centre alone, so there are radius + 1 rings and the index `radius` is valid.
Brush::Brush(int radius) : pixels{Ring{Offset{}}} {
    for (int inner = 0; inner < radius; ++inner) {
        pixels.push_back(Circle(inner, inner + 1));
    }
}

Brush::Ring Brush::Circle(int inner, int outer) {
    Ring ring;
    Arc outside(outer);
    Arc inside(inner);
    bool corners = false;
    int y = 0;
    while (outside.x >= y) {
        if (inside.x < y) {
            inside.x = y;
            corners = true;
        }
        for (int x = inside.x + 1; x <= outside.x; ++x) {
            AddTurns(ring, x, y);
            // On the axis the mirrored pixel is already among the turns and would be entered
            // twice.
            if (y != 0) {
                AddTurns(ring, y, x);
            }
        }
        ++y;
        outside.StepTo(y);
        if (y > inner) {
            inside.x = y;
        } else {
            inside.StepTo(y);
        }
    }
    if (corners) {
        AddTurns(ring, y - 1, y - 1);
    }
    return ring;
}

} // namespace Com::Pelvanto::Clean
