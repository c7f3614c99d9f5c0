#pragma once

#include "progression/storytab/StoryCard.h"

namespace Platform {
class Label;
}
namespace Com::Pelvanto::Nyra::LiveSystem {
class RemoteConfigManager;
}

namespace Com::Pelvanto::Nyra::StoryScreens {

/// A card of the story that is still to come out. It counts down to the release, when that has a date.
class ComingSoonView final : public StoryCard {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize(int index) const;
    void OnSpawned() override;
    void OnDespawned() override { timer.Reset(); }

private:
    void OnTimer(float seconds) const;

    Ref<Label> numberText;
    Ref<Node> timerPanel;
    Ref<Label> timeText;
    Service<LiveSystem::RemoteConfigManager> remoteConfigManager;
    Lifetime timer;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
