/*
 * Holds the movements that the match animations share: a shake for a wrong pick and a flight into
 * a target for a right one.
 */
#include "minigames/matchobject/BaseMatchObjectAnimations.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::MatchObject {
namespace {

constexpr float ShakeSeconds = 0.5F;
constexpr float ShakeStrength = 0.1F;

} // namespace

Task<> BaseMatchObjectAnimations::WrongAnimation(Ref<MatchObjectView> selected, Ref<Node> /*node*/) {
    return Shake(selected->GetNode());
}

Task<> BaseMatchObjectAnimations::FlyInto(Ref<MatchObjectView> selected, Ref<Node> correctObject, Vec3 destination,
                                          float scale, float seconds, float fadeSeconds) {
    const Ref<Node> picture = selected->GetImage().GetNode();
    // Read before the picture changes parent, as it is needed to put the picture back.
    const Ref<Node> home = picture->Parent();
    picture->SetParent(*correctObject, true);
    // The fade ends together with the flight: with 1 second and a fade of 0.2 it starts at 0.8.
    // fadeSeconds mustn't exceed seconds, or that start would be negative.
    co_await Sequence(*this)
        .Append(Tweens::Scale(*picture, scale, seconds))
        .Join(Tweens::Move(*picture, destination, seconds))
        .Insert(seconds - fadeSeconds, Tweens::Fade(selected->GetImage(), 0, fadeSeconds).SetEase(Ease::InExpo));
    picture->SetParent(*home, true);
}

Task<> BaseMatchObjectAnimations::Shake(Ref<Node> node) {
    return Tweens::ShakeScale(*node, ShakeSeconds, {.strength = ShakeStrength}).AsTask();
}

} // namespace Com::Pelvanto::MatchObject
