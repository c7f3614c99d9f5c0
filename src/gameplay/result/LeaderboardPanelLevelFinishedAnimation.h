#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/inject/Service.h"
#include "platform/scene/Component.h"

namespace Revizidur::AudioSystem {
class ISoundController2d;
}

namespace Com::Pelvanto::Nyra::Gameplay {

/// Keeps the leaderboard of a result hidden until its turn, and then pops it in.
class LeaderboardPanelLevelFinishedAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void HideView() const { SetActive(false); }
    Task<> Tween(CancellationToken token);
    void FinalView();

private:
    float finalScale = 1;
    Service<Revizidur::AudioSystem::ISoundController2d> soundController;
};

} // namespace Com::Pelvanto::Nyra::Gameplay
