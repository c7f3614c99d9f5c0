/*
 * Tells when a target under the clutter can be taken, and plays its pop when it is. Hit does not
 * ask IsUncovered itself; that is left to its caller.
 */
#include "minigames/organize/TargetPiece.h"

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Organize {

namespace {

constexpr float TweenTime = 0.5F;

} // namespace

NYRA_COMPONENT(TargetPiece)

void TargetPiece::Describe(Fields& fields) {
    fields.Optional("foundRotation", foundRotation);
    fields.Optional("foundScale", foundScale);
    fields.Required("ease", ease);
}

void TargetPiece::Inject(Container& services) {
    services.Fill(soundController);
}

bool TargetPiece::IsUncovered() const {
    // Every overlapping collider counts, whether or not it belongs to a Piece: 3 still pass, 4 do
    // not.
    return std::ssize(Physics::Overlapping(GetNode().Require<Collider>())) <= MostOverlaps;
}

Task<> TargetPiece::Hit() {
    // Subscribers hear of the hit before the animation starts, not when it has ended.
    onHit.Publish();
    soundController->PlaySound(Nyra::SoundSystem::Sounds::Click);
    co_await Sequence(*this)
        .Append(Tweens::Scale(GetNode(), foundScale, TweenTime).SetEase(ease))
        .Join(Tweens::Rotate(GetNode(), foundRotation, TweenTime));
}

} // namespace Com::Pelvanto::Organize
