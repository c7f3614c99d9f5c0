/*
 * Plays the winning scene of one casket puzzle. The chosen answer flies to the target first, and
 * only when that flight has been awaited do the opened casket and the necklace appear.
 * MatchObjectController awaits the whole task, so the mini-game is completed after the necklace
 * has come to rest.
 */
#include "minigames/matchobject/BaseMatchObjectAnimations.h"
#include "platform/scene/Fields.h"
#include "platform/tween/Tweens.h"

namespace Com::Pelvanto::Nyra::MiniGame::CustomData {

/// Sends the right answer into the lock of a casket, which opens and lets a necklace rise out of it.
class MatchObject604001Animation final : public MatchObject::BaseMatchObjectAnimations {
public:
    void Describe(Fields& fields) override {
        fields.Required("target", target);
        fields.Required("necklace", necklace);
        fields.Required("open", open);
    }

    Task<> CompleteAnimation(Ref<MatchObject::MatchObjectView> selected, Ref<Node> correctObject) override {
        co_await FlyInto(selected, correctObject, target->Position(), EndScale, TweenTime, FadeTweenTime);
        correctObject->SetActive(false);
        open->SetActive(true);
        // Shrunk and lowered before the sequence is built, so that the tweens start from here:
        // scale 0.4 to 1 and height -52 to 155, both within the same 0.4 seconds, because Join
        // runs alongside Append.
        necklace->SetLocalScale(NecklaceStartScale);
        necklace->SetAnchoredPosition({0, NecklaceStartY});
        co_await Sequence(*this)
            .Append(Tweens::Scale(*necklace, 1, NecklaceTweenTime))
            .Join(Tweens::AnchorMoveY(*necklace, NecklaceEndY, NecklaceTweenTime));
    }

private:
    static constexpr float TweenTime = 0.8F;
    static constexpr float FadeTweenTime = 0.3F;
    static constexpr float EndScale = 0.25F;
    static constexpr float NecklaceTweenTime = 0.4F;
    static constexpr float NecklaceStartScale = 0.4F;
    static constexpr float NecklaceStartY = -52;
    static constexpr float NecklaceEndY = 155;

    Ref<Node> target;
    Ref<Node> necklace;
    Ref<Node> open;
};

NYRA_COMPONENT(MatchObject604001Animation)

} // namespace Com::Pelvanto::Nyra::MiniGame::CustomData
