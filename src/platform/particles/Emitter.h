#pragma once

#include "platform/async/FrameLoop.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Curve.h"

namespace Platform {

class Fields;

/// Whether particles move with their node, or stay where the world had them.
enum class SimulationSpace { Local, World };
NYRA_ENUM(SimulationSpace, Local, World)

struct Burst {
    float time = 0;
    int count = 1;
    /// Seconds from one particle to the next; with 0 they all leave at once.
    float interval = 0;

    void Describe(Fields& fields);
};

/// The settings of a particle system, named as in its template. Lengths are in the node's units, angles in degrees. A
/// Vec2 that is not a place is a range, `[least, most]` or one number, from which each particle draws its own value.
struct Emitter {
    /// Each particle takes one.
    std::vector<SpritePtr> sprites;
    bool playOnEnable = true;
    bool loop = false;
    /// Starts a loop as if it had long been running.
    bool prewarm = false;
    float delay = 0;
    float duration = 1;
    Clock clock = Clock::Unscaled;
    SimulationSpace space = SimulationSpace::Local;

    /// Particles a second.
    float rate = 0;
    /// Particles for each unit that the node travels; for trails.
    float rateOverDistance = 0;
    std::vector<Burst> bursts;

    /// Particles are born in this box, or in the outer share `radiusThickness` of this circle.
    Vec2 box{0};
    float radius = 0;
    float radiusThickness = 1;
    /// Which way they leave; 90 is up. From a circle, that is outwards.
    Vec2 direction{0, 360};

    Vec2 lifetime{1};
    Vec2 speed{0};
    /// The width; the height follows the sprite.
    Vec2 size{1};
    Vec2 rotation{0};
    Vec2 spin{0};
    Vec2 gravity{0};
    /// The rate at which speed dies away, a second.
    float drag = 0;
    /// Each particle takes one; white when there is none.
    std::vector<Color> colors;
    /// Factors over the life, from 0 to 1.
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0, 1}, {0.6F, 1}, {1, 0}};

    void Describe(Fields& fields);
};

} // namespace Platform
