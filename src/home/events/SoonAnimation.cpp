/*
 * Loops a pause and a rotation shake from enabling to disabling; with the default times, a round
 * takes 5 + 1 = 6 seconds.
 */
#include "home/events/SoonAnimation.h"

#include "platform/scene/Fields.h"
#include "platform/tween/Sequence.h"

namespace Com::Pelvanto::Nyra::Dashboard {

NYRA_COMPONENT(SoonAnimation)

void SoonAnimation::Describe(Fields& fields) {
    fields.Required("soonTransform", soonTransform);
    fields.Optional("animationTime", animationTime);
    fields.Optional("animationDelay", animationDelay);
    fields.Optional("strength", shake.strength);
    fields.Optional("vibrato", shake.vibrato);
    fields.Optional("randomness", shake.randomness);
}

void SoonAnimation::OnEnable() {
    // Disabling can kill the tween in mid-shake, so the next one starts from an upright sign.
    soonTransform->SetLocalRotation(0);
    anim = Sequence(*this)
               .AppendInterval(animationDelay)
               .Append(Tweens::ShakeRotation(*soonTransform, animationTime, shake))
               .SetLoops(Tween::Forever);
}

} // namespace Com::Pelvanto::Nyra::Dashboard
