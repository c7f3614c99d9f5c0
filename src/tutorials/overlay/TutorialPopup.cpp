/*
 * Runs one tutorial controller at a time inside a popup. A normal opening disposes of the
 * controller still running, stores the opener's callback and creates a controller for the given
 * type, while "continueTutorial" keeps the one that is there. The controller reports its end
 * through objects.onCompleted, which leads to OnCompleted: this logs the action, closes the popup,
 * disposes of the controller and calls the opener back a moment later. Abandon disposes of the
 * controller without calling the opener back.
 */
#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/analytics/AnalyticsManager.h"
#include "platform/async/Wait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "progression/ILevelSystemController.h"
#include "tutorials/overlay/BaseTutorialController.h"
#include "ui/popups/BasePopupExtended.h"

namespace Com::Pelvanto::Nyra::Tutorial {

using namespace AnalyticsSystem;
using namespace PopupSystem;

/// The overlay that every tutorial runs in. A controller goes on when the overlay is closed by something else, and
/// may open it again with "continueTutorial"; a scene change or another tutorial ends it.
class TutorialPopup final : public BasePopupExtended {
public:
    void Describe(Fields& fields) override {
        BasePopupExtended::Describe(fields);
        fields.Required("nextButton", objects.nextButton);
        fields.Required("skipButton", objects.skipButton);
        fields.Required("textPanel", objects.textPanel);
        fields.Required("nyra", objects.nyra);
        fields.Required("handView", objects.handView);
        fields.Required("createdViews", objects.createdViews);
        fields.Required("blackUiView", objects.blackUiView);
        fields.Required("shield", objects.shield);
    }

    void Inject(Container& services) override {
        BasePopupExtended::Inject(services);
        services.Fill(levelSystemController);
    }

    Task<> OnOpening(PopupArgs args) override {
        co_await BasePopupExtended::OnOpening(args);
        if (args.GetOr("continueTutorial", false)) {
            // With no tutorial left to continue, the popup closes again. On this path "type" and
            // "onCompleted" are not read.
            if (!IsRunning()) {
                ClosePopup();
            }
            co_return;
        }
        Abandon();
        // Stored before the controller is created, because the tutorial may end during its
        // creation and OnCompleted then takes this callback.
        onCompleted = args.GetAction("onCompleted");
        CreateTutorial(args.Get<TutorialType>("type"));
    }

    Task<> OnClosed() override {
        // Stops the hand but leaves the controller running, so that a later opening can continue
        // it.
        objects.handView->KillClickLoop();
        return BasePopupExtended::OnClosed();
    }

private:
    static constexpr double CallbackDelay = 0.05;

    void OnCreate() override {
        BasePopupExtended::OnCreate();
        // Has to be set before CreateTutorial hands the objects to a controller.
        objects.onCompleted = Guard([this](std::string_view action) { OnCompleted(action); });
        World::Get().SceneUnloading().Subscribe(*this, [this] { Abandon(); });
    }

    void OnDestroy() override { Abandon(); }

    // The pointer alone is not enough, since an ended controller stays in it until the next one
    // replaces it.
    bool IsRunning() const { return baseTutorialController && !baseTutorialController->GetLifetime().IsEnded(); }

    void CreateTutorial(TutorialType type) {
        // Set before Initialize, since a tutorial that ends in there already logs an event with
        // this type in its popup name.
        tutorialType = type;
        baseTutorialController = BaseTutorialController::Create(type, World::Get().Scene().Services());
        baseTutorialController->Initialize(objects);
        LogEvent(AnalyticsConstants::AnalyticsWaitingUserInput);
    }

    void OnCompleted(std::string_view action) {
        // A report that comes after the controller's end is ignored, so one tutorial does not
        // close the popup or log its end twice.
        if (!IsRunning()) {
            return;
        }
        LogEvent(action);
        // A tutorial with nothing to show ends while the overlay is opening. It still counts as opened, so that its
        // opener is called back once, from here.
        if (State() == PopupState::Opening) {
            CloseOnceOpen().OwnedBy(WhileOpen());
        } else {
            ClosePopup();
        }
        baseTutorialController->Dispose();
        // The exchange moves the callback out and leaves the field empty, so a tutorial opened
        // during the delay can store its own without disturbing this one.
        After(*this, CallbackDelay, Clock::Scaled, std::exchange(onCompleted, nullptr));
    }

    Task<> CloseOnceOpen() {
        // Waits for the opening to finish, since OnCompleted may be running inside it.
        co_await WaitWhile([this] { return State() == PopupState::Opening; });
        ClosePopup();
    }

    void Abandon() {
        if (IsRunning()) {
            baseTutorialController->Dispose();
        }
    }

    void LogEvent(std::string_view action) {
        analyticsManager->LogEvent(AnalyticEvents::AutoPopup,
                                   {{AnalyticEvents::Popup, fmt::format("{}_{}", PopupKey(), tutorialType)},
                                    {AnalyticEvents::Progression0, levelSystemController->GetStoryProgressLog()},
                                    {AnalyticEvents::Progression1, levelSystemController->GetMetaProgressLog()},
                                    {AnalyticEvents::Confirm, action},
                                    {AnalyticEvents::Time, static_cast<float>(FrameLoop::Get().Time(Clock::Unscaled))},
                                    {AnalyticEvents::Other, ""}});
    }

    TutorialObjects objects;
    Service<LevelSystem::ILevelSystemController> levelSystemController;
    std::function<void()> onCompleted;
    /// Kept after its end until the next one is made, since it ends from inside its own steps.
    std::unique_ptr<BaseTutorialController> baseTutorialController;
    TutorialType tutorialType = TutorialType::HiddenObject;
};

NYRA_COMPONENT(TutorialPopup)

} // namespace Com::Pelvanto::Nyra::Tutorial
