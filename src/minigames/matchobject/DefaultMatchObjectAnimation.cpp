/*
 * Moves the right answer's picture in two legs, first to the middle while it is scaled and turned,
 * then onto the target, with an optional fade during the second. The template may set the fields,
 * which all have defaults. A wrong pick shakes just the picture, not the whole answer as the base
 * does.
 */
#include "minigames/matchobject/BaseMatchObjectAnimations.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Com::Pelvanto::MatchObject {

/// Holds the right answer up in the middle of the screen, and then lays it on the target.
class DefaultMatchObjectAnimation final : public BaseMatchObjectAnimations {
public:
    void Describe(Fields& fields) override {
        fields.Optional("tweenTime", tweenTime);
        fields.Optional("useRotation", useRotation);
        fields.Optional("rotation", rotation);
        fields.Optional("scale", scale);
        fields.Optional("fadeOut", fadeOut);
    }

    Task<> CompleteAnimation(Ref<MatchObjectView> selected, Ref<Node> correctObject) override {
        const Ref<Node> picture = selected->GetImage().GetNode();
        const Ref<Node> home = picture->Parent();
        picture->SetParent(*correctObject, true);
        // The remainder brings the turn into -180 to 180 degrees, so the picture goes the short
        // way: from 10 to 350 the difference is 340, which becomes -20.
        const float turn =
            std::remainder((useRotation ? rotation : correctObject->Rotation()) - picture->Rotation(), FullTurn);

        const Sequence flight(*this);
        flight.Append(Tweens::Scale(*picture, scale, tweenTime))
            .Join(Tweens::Rotate(*picture, picture->LocalRotation() + turn, tweenTime))
            .Join(Tweens::Move(*picture, Vec3(0), tweenTime))
            .Append(Tweens::Move(*picture, correctObject->Position(), tweenTime));
        if (fadeOut) {
            // Joins the second leg. With tweenTime at 1 the fade runs from 1 to 1.8 seconds, so
            // the picture is gone before the flight ends at 2.
            flight.Join(Tweens::Fade(selected->GetImage(), 0, tweenTime * FadeShare).SetEase(Ease::InExpo));
        }
        co_await flight.AsTask();
        // A faded picture goes back to its old parent; one that stays visible remains on the
        // target.
        if (fadeOut) {
            picture->SetParent(*home, true);
        }
    }

    Task<> WrongAnimation(Ref<MatchObjectView> selected, Ref<Node> /*correctObject*/) override {
        return Shake(selected->GetImage().GetNode());
    }

private:
    static constexpr float FadeShare = 0.8F;
    static constexpr float FullTurn = 360;

    float tweenTime = 1;
    bool useRotation = false;
    float rotation = 0;
    float scale = 2;
    bool fadeOut = true;
};

NYRA_COMPONENT(DefaultMatchObjectAnimation)

} // namespace Com::Pelvanto::MatchObject
