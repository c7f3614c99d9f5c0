#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"
#include "progression/models/LevelModel.h"

namespace Platform {
class CanvasGroup;
}

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Nyra::Gameplay {

class SecretObject;

/// The card with the first secret object of a finished level.
class ClueView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// With a clue, the card keeps its place in the layout, unseen until Tween or FinalView.
    void Initialize(const LevelSystem::LevelModel& levelModel, bool isStoryLevel);
    bool HasClue() const { return GetNode().IsActiveSelf(); }
    Task<> Tween(CancellationToken token);
    void FinalView();

private:
    Ref<CanvasGroup> canvasGroup;
    Ref<SecretObject> secretObjectView;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
