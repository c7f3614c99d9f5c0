/*
 * Remembers the node's place and size at creation and, at each start, animates it from those to
 * the target's position and finalSize.
 */
#include "ui/animation/ToCenterAnimation.h"

#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::UI {

NYRA_COMPONENT(ToCenterAnimation)

void ToCenterAnimation::Describe(Fields& fields) {
    fields.Required("finalPositionTarget", finalPositionTarget);
    fields.Required("finalSize", finalSize);
    fields.Optional("tweenTime", tweenTime);
}

void ToCenterAnimation::OnCreate() {
    startPosition = GetNode().AnchoredPosition();
    startSize = GetNode().Size();
}

void ToCenterAnimation::Animate() {
    Node& node = GetNode();
    node.Parent()->SetAsLastSibling();
    // An earlier run leaves the node at the target, so it is put back first.
    node.SetAnchoredPosition(startPosition);
    node.SetSizeDelta(startSize);
    // Ends a run still in progress before the new sequence takes over the lifetime.
    animation.Reset();
    Sequence(animation)
        .Append(Tweens::Move(node, finalPositionTarget->Position(), tweenTime))
        .Join(Tweens::SizeDelta(node, finalSize, tweenTime));
}

} // namespace Com::Pelvanto::Nyra::UI
