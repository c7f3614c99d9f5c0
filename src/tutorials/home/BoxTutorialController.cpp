/*
 * Takes the player from the box button on the home screen to a button in the box popup. The base
 * class does the work of each step, while this class picks the nodes and texts and stores that the
 * tutorial is done, whether it was finished or skipped.
 */
#include "economy/inventory/InventorySystem.h"
#include "progression/features/ProgressFeatureManager.h"
#include "tutorials/home/FeatureTutorialController.h"
#include "ui/popups/PopupConstants.h"

namespace Com::Pelvanto::Nyra::Tutorial {

/// Has the player open their first box.
class BoxTutorialController final : public FeatureTutorialController {
public:
    BoxTutorialController(Manager::Progress::ProgressFeatureManager& progressFeatureManager,
                          const Economy::InventorySystem& inventorySystem)
        : progressFeatureManager(progressFeatureManager), inventorySystem(inventorySystem) {}

private:
    void MarkDone() override { progressFeatureManager.CompleteBoxTutorial(); }

    void Step(int number) override {
        switch (number) {
        case 0:
            HideTopBar();
            HideUntilReset(Find("MetaGameCanvas"));
            return OnNext();
        case 1:
            return ShowHomeButton("BottomLayout/BoxButton", "tutorial_box_0");
        case 2:
            // Needs no tap: once the popup is active, the base class brings the overlay back above
            // it and goes on.
            return AwaitPopup(PopupSystem::PopupConstants::BoxPopup);
        case 3:
            // A basic box comes first: with two basic and one premium the basic button is offered,
            // with no basic box the premium one.
            return ShowPopupButton(inventorySystem.HasAmount(Economy::ItemType::BasicBox, 1)
                                       ? "BasicBox/Frame/Button"
                                       : "PremiumBox/Frame/Button",
                                   "tutorial_box_1");
        default:
            return Finish();
        }
    }

    Manager::Progress::ProgressFeatureManager& progressFeatureManager;
    const Economy::InventorySystem& inventorySystem;
};

NYRA_TUTORIAL(Box, BoxTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
