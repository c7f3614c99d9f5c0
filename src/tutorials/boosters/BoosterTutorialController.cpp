/*
 * Runs a booster's tutorial as numbered steps: take over the level, announce, demonstrate,
 * complete. The subclass supplies the demonstration, which must itself see to it that the tutorial
 * goes on. Completing and skipping both record the booster as taught before the base class ends
 * the tutorial.
 */
#include "tutorials/boosters/BoosterTutorialController.h"

#include "gameplay/hud/list/BaseAnimatedInfoView.h"
#include "gameplay/level/BaseGameManager.h"
#include "platform/scene/World.h"
#include "progression/features/ProgressFeatureManager.h"

namespace Com::Pelvanto::Nyra::Tutorial {

using Gameplay::BaseAnimatedInfoView;

bool BoosterTutorialController::ListsNames() {
    return World::Get().Find("NameHolder") != nullptr;
}

// The index picks a child of NameHolder, and is ignored when there is only the counter.
BaseAnimatedInfoView& BoosterTutorialController::InfoView(int nameIndex) {
    return (ListsNames() ? Find("NameHolder").Child(nameIndex) : Find("CountHolder")).Require<BaseAnimatedInfoView>();
}

void BoosterTutorialController::Step(int number) {
    switch (number) {
    case 0:
        TakeOverLevel();
        return OnNext();
    case 1:
        return Announce(announcement);
    case 2:
        return Demonstrate();
    default:
        MarkAsTaught();
        return Complete();
    }
}

void BoosterTutorialController::SkipTutorial() {
    MarkAsTaught();
    LevelTutorialController::SkipTutorial();
}

void BoosterTutorialController::MarkAsTaught() {
    progressFeatureManager.CompleteBoosterTutorial(booster, Level().GetLevelModel().gameType);
}

} // namespace Com::Pelvanto::Nyra::Tutorial
