/*
 * Moves a node from another node's place to its own while it tweens scale and rotation alongside.
 */
#include "minigames/pinata/FinalStepAnimation.h"

#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Pinata {

NYRA_COMPONENT(FinalStepAnimation)

void FinalStepAnimation::Describe(Fields& fields) {
    fields.Optional("tweenTime", tweenTime);
    fields.Required("target", target);
}

Task<> FinalStepAnimation::Animate() {
    Node& node = GetNode();
    // The final pose must be read before TakePlace overwrites it.
    const Vec3 finalPos = node.Position();
    const Vec3 finalScale = node.LocalScale();
    const float finalRot = node.LocalRotation();
    node.TakePlace(target->Place());
    target->SetActive(false);

    // Only the move is awaited; these two last just as long.
    Tweens::Scale(node, finalScale, tweenTime);
    Tweens::Rotate(node, finalRot, tweenTime);
    co_await Tweens::Move(node, finalPos, tweenTime);
}

} // namespace Com::Pelvanto::Pinata
