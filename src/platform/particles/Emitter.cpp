/*
 * Ties each key of a burst or an emitter in a template to the member that holds it. ParticleSystem
 * hands its own Describe straight to the emitter's, so these keys stand on the component itself.
 * Templates are written with these names, so renaming one here cuts off those that use the old
 * name.
 */
#include "platform/particles/Emitter.h"

#include "platform/assets/AssetFields.h"
#include "platform/scene/Fields.h"

namespace Platform {

void Burst::Describe(Fields& fields) {
    fields.Optional("time", time);
    fields.Optional("count", count);
    fields.Optional("interval", interval);
}

// A new setting needs a line here besides its member, or templates cannot set it.
void Emitter::Describe(Fields& fields) {
    fields.Optional("sprites", sprites);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("loop", loop);
    fields.Optional("prewarm", prewarm);
    fields.Optional("delay", delay);
    fields.Optional("duration", duration);
    fields.Optional("clock", clock);
    fields.Optional("space", space);
    fields.Optional("rate", rate);
    fields.Optional("rateOverDistance", rateOverDistance);
    fields.Optional("bursts", bursts);
    fields.Optional("box", box);
    fields.Optional("radius", radius);
    fields.Optional("radiusThickness", radiusThickness);
    fields.Optional("direction", direction);
    fields.Optional("lifetime", lifetime);
    fields.Optional("speed", speed);
    fields.Optional("size", size);
    fields.Optional("rotation", rotation);
    fields.Optional("spin", spin);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("colors", colors);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("alphaOverLife", alphaOverLife);
}

} // namespace Platform
