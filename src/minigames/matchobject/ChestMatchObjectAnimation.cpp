#include "minigames/matchobject/BaseMatchObjectAnimations.h"
#include "platform/scene/Fields.h"

namespace Com::Pelvanto::Nyra::MiniGame::CustomData {

/// Sends the right answer into a chest, whose first child is its closed look and whose second is its open one.
class ChestMatchObjectAnimation final : public MatchObject::BaseMatchObjectAnimations {
public:
    Task<> CompleteAnimation(Ref<MatchObject::MatchObjectView> selected, Ref<Node> correctObject) override {
        co_await FlyInto(selected, correctObject, correctObject->Position(), EndScale, TweenTime, FadeTweenTime);
        correctObject->Child(0).SetActive(false);
        correctObject->Child(1).SetActive(true);
    }

private:
    static constexpr float TweenTime = 1;
    static constexpr float FadeTweenTime = 0.2F;
    static constexpr float EndScale = 0.4F;
};

NYRA_COMPONENT(ChestMatchObjectAnimation)

} // namespace Com::Pelvanto::Nyra::MiniGame::CustomData
