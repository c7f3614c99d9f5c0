/*
 * Drives the first visit to the mansion: it grants the price of the first repair, then has the
 * player tap the building, the object, the fix button and finally the continue button. Dialogs in
 * between close the overlay, so some steps watch the manager's state until it is free, and others
 * bring the overlay back. The views found in the first step serve the later ones, so it must run
 * first.
 */
#include "core/analytics/AnalyticsConstants.h"
#include "economy/currency/CurrencyHelper.h"
#include "home/map/MapManager.h"
#include "home/meta/FirstRepair.h"
#include "home/meta/MetaGameManager.h"
#include "home/meta/level/MetaGameLevelHolder.h"
#include "home/meta/repair/FixMenu.h"
#include "home/tabs/DashboardUIController.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "tutorials/home/HomeTutorialController.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::Tutorial {

using namespace MetaGame;

/// Leads from the map into the mansion, through the first repair, and back to the story.
class MetaTutorialController final : public HomeTutorialController {
public:
    explicit MetaTutorialController(Economy::CurrencyHelper& currencyHelper) : currencyHelper(currencyHelper) {}

private:
    // The order is the course of the tutorial, as OnNext goes from one step to the next. Only
    // AwaitRoomDialog jumps, and a number beyond TapContinue completes.
    enum Steps {
        SetUp,
        Introduction,
        TapMansion,
        RoomDialog,
        BackFromRoomDialog,
        TapObject,
        TapFix,
        ObjectDialog,
        BackFromObjectDialog,
        TapContinue
    };

    static constexpr double TimeToShowRoom = 0.1;

    void Step(int number) override {
        switch (number) {
        case SetUp:
            return Prepare();
        case Introduction:
            return Announce("tutorial_meta_0");
        case TapMansion:
            return ShowMansion();
        case RoomDialog:
            return AwaitRoomDialog().OwnedBy(ThisStep());
        case TapObject:
            return ShowObject();
        case TapFix:
            return ShowFixButton();
        case ObjectDialog:
            return AwaitObjectDialog().OwnedBy(ThisStep());
        // Reopen ends the step by itself: it goes on when the overlay is back, and skips the
        // tutorial when it cannot be opened. The top bar is put away again, as TapFix had shown
        // it.
        case BackFromRoomDialog:
        case BackFromObjectDialog:
            ShowSkipButton(false);
            topCanvas->ShowAll(false);
            return Reopen(ThisStep()).Forget();
        case TapContinue:
            return ShowContinueButton();
        default:
            return Complete();
        }
    }

    void Prepare() {
        manager = Find("/Meta").Require<MetaGameManager>();
        fixMenu = Find("FixMenu").Require<FixMenu>();
        bottomLayout = Find("BottomLayout");
        // Holds Refs of its own and tests both, since the home screen may be gone by the time of
        // the reset. The flag is cleared first, so that the views are set with the tutorial off.
        OnReset([manager = manager,
                 buttons = Ref(&Find("DashboardCanvas").Require<Dashboard::UI::DashboardUIController>())] {
            if (manager && buttons) {
                manager->SetHasTutorial(false);
                buttons->SetViews();
            }
        });
        HideTopBar();
        HideUntilReset(Find("MansionBuilding/Arrow"));
        HideUntilReset(Find("MetaDrawerButton"));
        HideUntilReset(Find("TopLayout"));
        HideUntilReset(*bottomLayout);
        GrantCost();
        OnNext();
    }

    void GrantCost() const {
        const auto* object =
            MetaGameLevelModelExtensions::FindUnrepaired(manager->MetaGameLevelModel(), FirstRepairObjectId);
        // Without an unrepaired first object the later steps would lead nowhere, so the tutorial
        // stops before anything is granted.
        if (object == nullptr) {
            throw std::runtime_error("The tutorial finds nothing to repair");
        }
        // Only the first item of the price is provided, and an empty list throws. The whole amount
        // is added, not the shortfall: with a price of 100 and a balance of 40, the player would
        // have 140.
        const auto [currency, amount] = object->fixItems.at(0);
        if (!currencyHelper.HasAmount(currency, amount)) {
            currencyHelper.AddCurrency(currency, amount, AnalyticsSystem::AnalyticsConstants::AnalyticsTutorial);
        }
    }

    void ShowMansion() {
        InstructBelow("tutorial_meta_1");
        // The building is a sprite seen by the map's camera and not part of the interface, so a
        // dummy made from both takes the tap, which is then passed on as a click on building 0.
        AwaitTap(CreateSpriteDummy(Find("MansionBuilding").Require<SpriteRenderer>(),
                                   Find("/Map/MapCamera").Require<Camera>()),
                 [] { Find("/Map").Require<Map::MapManager>().OnBuildingClick(0); });
    }

    Task<> AwaitRoomDialog() {
        ShowSkipButton(false);
        // If the dialog was read before, none closes the overlay, so step 4, which would reopen
        // it, is left out: after a short delay the tutorial goes from step 3 straight to 5.
        // Otherwise it waits for the dialog to end and takes step 4.
        if (manager->MetaGameLevelModel().isDialogRead) {
            co_await Delay(TimeToShowRoom);
            GoTo(TapObject);
        } else {
            co_await WaitUntil([this] { return manager->CanClick(); });
            OnNext();
        }
    }

    /// If the repair was the hall's last, its dialog is followed by others, each of which would close the overlay.
    Task<> AwaitObjectDialog() {
        ShowSkipButton(false);
        // Both tests are needed: clicks may still be allowed before the repair is recorded, and
        // the repair may be recorded while a dialog is open.
        co_await WaitUntil([this] { return !AwaitsFirstRepair(manager->MetaGameLevelModel()) && manager->CanClick(); });
        OnNext();
    }

    void ShowObject() {
        InstructBelow("tutorial_meta_2");
        const Ref target = &Find("Targets/Object_3").Require<MetaGameTargetObjectView>();
        // As with the building, a dummy takes the tap, here seen through the mansion's camera, and
        // the manager is told of the real object.
        AwaitTap(CreateSpriteDummy(target->MenuTarget().Require<SpriteRenderer>(),
                                   Find("/Meta/MetaGameCamera").Require<Camera>()),
                 [this, target] { manager->OnObjectClick(target.Get()); });
    }

    void ShowFixButton() {
        topCanvas->ShowAll(true);
        InstructBelow("tutorial_meta_3");
        OfferCopy(Find("FixMenu/Panel/FixButton"));
    }

    void ShowContinueButton() {
        Dim(true);
        fixMenu->Hide();
        Instruct("tutorial_meta_4");
        OfferCopy(*Ref(bottomLayout->Find("ContinueButton")));
    }

    Economy::CurrencyHelper& currencyHelper;
    Ref<MetaGameManager> manager;
    Ref<FixMenu> fixMenu;
    Ref<Node> bottomLayout;
};

NYRA_TUTORIAL(MetaGame, MetaTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
