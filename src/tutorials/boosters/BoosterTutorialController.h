#pragma once

#include "economy/currency/CurrencyType.h"
#include "tutorials/level/LevelTutorialController.h"

namespace Com::Pelvanto::Nyra::Gameplay {
class BaseAnimatedInfoView;
}

namespace Com::Pelvanto::Nyra::Manager::Progress {
class ProgressFeatureManager;
}

namespace Com::Pelvanto::Nyra::Tutorial {

/// Announces a booster and then demonstrates it. Completed or skipped, it is not shown again for that kind of level.
class BoosterTutorialController : public LevelTutorialController {
protected:
    BoosterTutorialController(Manager::Progress::ProgressFeatureManager& progressFeatureManager,
                              Economy::BoosterType booster, std::string_view announcement)
        : progressFeatureManager(progressFeatureManager), booster(booster), announcement(announcement) {}

    /// The last step.
    virtual void Demonstrate() = 0;

    /// Whether the level lists names; the other modes have one counter.
    static bool ListsNames();
    /// That one of the names, or the counter.
    static Gameplay::BaseAnimatedInfoView& InfoView(int nameIndex);

private:
    void Step(int number) override;
    void SkipTutorial() override;
    void MarkAsTaught();

    Manager::Progress::ProgressFeatureManager& progressFeatureManager;
    Economy::BoosterType booster;
    std::string_view announcement;
};

} // namespace Com::Pelvanto::Nyra::Tutorial
