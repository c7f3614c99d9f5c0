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
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::Tutorial {

using namespace MetaGame;

/// Leads from the map into the mansion, through the first repair, and back to the story.
class MetaTutorialController final : public HomeTutorialController {
public:
    MetaTutorialController(TopBar::TopCanvas& topCanvas, Economy::CurrencyHelper& currencyHelper)
        : HomeTutorialController(topCanvas), currencyHelper(currencyHelper) {}

private:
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

    static constexpr float LowText = -740;
    static constexpr double TimeToShowRoom = 0.1;

    void Step(int number) override {
        switch (number) {
        case SetUp:
            return Prepare();
        case Introduction:
            return Introduce("tutorial_meta_0");
        case TapMansion:
            return ShowMansion();
        case RoomDialog:
            return AwaitRoomDialog();
        case TapObject:
            return ShowObject();
        case TapFix:
            return ShowFixButton();
        case ObjectDialog:
            return AwaitDialog();
        case BackFromRoomDialog:
        case BackFromObjectDialog:
            topCanvas.ShowAll(false);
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
        if (object == nullptr) {
            throw std::runtime_error("The tutorial finds nothing to repair");
        }
        const auto [currency, amount] = object->fixItems.at(0);
        if (!currencyHelper.HasAmount(currency, amount)) {
            currencyHelper.AddCurrency(currency, amount, AnalyticsSystem::AnalyticsConstants::AnalyticsTutorial);
        }
    }

    void ShowMansion() {
        BeginStep(false);
        InstructLow("tutorial_meta_1");
        AwaitTap(CreateSpriteDummy(Find("MansionBuilding").Require<SpriteRenderer>(),
                                   Find("/Map/MapCamera").Require<Camera>()),
                 [] { Find("/Map").Require<Map::MapManager>().OnBuildingClick(0); });
    }

    void AwaitRoomDialog() {
        if (manager->MetaGameLevelModel().isDialogRead) {
            BeginStep(false);
            After(ThisStep(), TimeToShowRoom, Clock::Scaled, [this] { GoTo(TapObject); });
        } else {
            AwaitDialog();
        }
    }

    void AwaitDialog() {
        BeginStep(false);
        ShowSkipButton(false);
        popupController->OnPopupClose().Subscribe(ThisStep(), [this](const Revizidur::PopupSystem::PopupData& change) {
            if (change.previousPopup && change.previousPopup->PopupKey() == PopupSystem::PopupConstants::DialogPopup) {
                OnNext();
            }
        });
    }

    void ShowObject() {
        BeginStep(false);
        ShowSkipButton(true);
        InstructLow("tutorial_meta_2");
        const Ref target = &Find("Targets/Object_3").Require<MetaGameTargetObjectView>();
        AwaitTap(CreateSpriteDummy(target->MenuTarget().Require<SpriteRenderer>(),
                                   Find("/Meta/MetaGameCamera").Require<Camera>()),
                 [this, target] { manager->OnObjectClick(target.Get()); });
    }

    void ShowFixButton() {
        BeginStep(false);
        topCanvas.ShowAll(true);
        InstructLow("tutorial_meta_3");
        AwaitTap(CreateDummyView(Find("FixMenu/Panel/FixButton")).Require<Button>());
    }

    void ShowContinueButton() {
        BeginStep(true);
        ShowSkipButton(true);
        fixMenu->Hide();
        Instruct("tutorial_meta_4", InstructionInsets);
        bottomLayout->SetActive(true);
        Node& copy = CreateDummyView(Find("ContinueButton"));
        bottomLayout->SetActive(false);
        AwaitTap(copy.Require<Button>());
    }

    void InstructLow(std::string_view tag) const {
        tutorialObjects.textPanel->Show(tag, {.showPanel = false,
                                              .textColor = Color::White(),
                                              .showShadowPanel = true,
                                              .shadowPanelPositionTop = false,
                                              .y = LowText});
    }

    Economy::CurrencyHelper& currencyHelper;
    Ref<MetaGameManager> manager;
    Ref<FixMenu> fixMenu;
    Ref<Node> bottomLayout;
};

NYRA_TUTORIAL(MetaGame, MetaTutorialController)

} // namespace Com::Pelvanto::Nyra::Tutorial
