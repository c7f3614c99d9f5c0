#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Component.h"

namespace Com::Pelvanto::Nyra::LevelSystem {
class ILevelSystemController;
}
namespace Com::Pelvanto::Nyra::Manager {
class GameManager;
}

namespace Com::Pelvanto::Nyra::StoryScreens {

class StoryNumberView;

/// The strip of story numbers, with the selected one in its middle and an arrow at each end.
class StorySelectionView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Does nothing at the ends of the strip.
    void ChangeStory(int step) const;

private:
    void OnStart() override;
    int LastStoryId() const;
    void SetButtons(int currentStory) const;

    std::vector<Ref<StoryNumberView>> storyNumberViews;
    Service<Manager::GameManager> gameManager;
    Service<LevelSystem::ILevelSystemController> levelSystemController;
};

} // namespace Com::Pelvanto::Nyra::StoryScreens
