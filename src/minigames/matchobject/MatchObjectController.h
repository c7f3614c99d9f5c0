#pragma once

#include "minigames/matchobject/BaseMatchObjectAnimations.h"
#include "platform/inject/Container.h"

namespace Platform {
class LayoutGroup;
}
namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::MatchObject {

/// The root of one game's template: its answers and its target. A wrong pick costs nothing.
class MatchObjectController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Shuffles the answers and starts listening to them.
    void Initialize();
    void MakeInteractable(bool interactable) const;

private:
    Task<> CheckAnswer(Ref<MatchObjectView> objectView);

    Ref<LayoutGroup> layoutGroup;
    std::vector<Ref<MatchObjectView>> objectViews;
    Ref<Node> correctObject;
    Ref<BaseMatchObjectAnimations> matchObjectAnimations;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController2d;
};

} // namespace Com::Pelvanto::MatchObject
