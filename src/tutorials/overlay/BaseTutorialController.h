#pragma once

#include "core/analytics/AnalyticsConstants.h"
#include "platform/inject/Container.h"
#include "tutorials/overlay/MovementState.h"
#include "tutorials/overlay/TutorialObjects.h"
#include "ui/popups/TutorialType.h"

/// Makes `Controller` the script of a TutorialType. Write it in the class's .cpp, inside its namespace. The controller
/// takes its services as constructor references.
#define NYRA_TUTORIAL(type, Controller)                                                                                \
    [[maybe_unused]] static const bool registered##Controller = BaseTutorialController::Register(                      \
        PopupSystem::TutorialType::type, #Controller,                                                                  \
        [](Container& services) -> std::unique_ptr<BaseTutorialController> { return services.Create<Controller>(); });

namespace Platform {
class Camera;
class SpriteRenderer;
} // namespace Platform
namespace Revizidur::PopupSystem {
class IPopupController;
}
namespace Com::Pelvanto::Nyra::AnalyticsSystem {
class AnalyticsManager;
}
namespace Com::Pelvanto::Nyra::TopBar {
class TopCanvas;
}

namespace Com::Pelvanto::Nyra::Tutorial {

/// The script of one tutorial: numbered steps played on the live screen with the overlay's hand, heroine and texts.
/// Every step starts with an overlay that shows Skip alone, and keeps taps and drags from the screen beneath.
///
/// It ends by Complete, by Skip, or by being abandoned (a scene change, another tutorial). However it ends, its
/// lifetime ends, the actions given to OnReset run, and the overlay is cleared. The object outlives all of that, so it
/// is safe to go on after calling Complete.
class BaseTutorialController : public Owner {
public:
    using Maker = std::unique_ptr<BaseTutorialController> (*)(Container&);

    static bool Register(PopupSystem::TutorialType type, std::string_view name, Maker make);
    /// Throws for a type that has no controller.
    static std::unique_ptr<BaseTutorialController> Create(PopupSystem::TutorialType type, Container& services);

    virtual ~BaseTutorialController() = default;

    /// Runs step 0.
    void Initialize(TutorialObjects objects);
    /// Safe to repeat.
    void Dispose();

protected:
    /// A number beyond the last step calls Complete.
    virtual void Step(int number) = 0;
    virtual void SkipTutorial() { tutorialObjects.onCompleted(AnalyticsSystem::AnalyticsConstants::AnalyticsSkip); }

    /// Both do nothing once the tutorial has ended.
    void OnNext() { GoTo(step + 1); }
    void GoTo(int number);
    void Complete() const { tutorialObjects.onCompleted(AnalyticsSystem::AnalyticsConstants::AnalyticsComplete); }

    /// Lasts until the next step begins or the tutorial ends. Give it the step's subscriptions and waits.
    Lifetime& ThisStep() { return thisStep; }
    /// Puts something on the live screen back when the tutorial ends, newest first. That screen may be gone by then,
    /// so capture Refs and test them.
    void OnReset(std::function<void()> action) { GetLifetime().OnEnd(std::move(action)); }
    void HideUntilReset(Node& node);
    /// Leaves the node active, and so in its place in a layout.
    static void Fade(Node& node, float alpha, Lifetime& until);
    /// Until the tutorial ends, or a step shows it.
    void HideTopBar();

    /// The active node whose path ends so. Throws when there is none; a step that throws ends the tutorial as a skip.
    static Node& Find(std::string_view pathEnd);

    // Whole steps.

    /// The heroine says something, `y` above the middle of the screen, and waits for Next.
    void Announce(std::string_view tag, float y = 0);
    /// Lets an animation play for so many seconds.
    void Watch(double seconds);
    /// Has the player tap a copy of the control, which does what the control's template has it do.
    Button& OfferCopy(Node& control);
    /// The same with a copy that does only `action`.
    void OfferMuteCopy(Node& control, std::function<void()> action = [] {});
    /// Points at a button of the overlay. A tap on it ends the step, after `action`.
    void AwaitTap(Button& button, std::function<void()> action = [] {});

    // The overlay.

    void ShowNyra(bool show, bool left = true) const;
    void ShowNextButton(bool show) const { tutorialObjects.nextButton->SetActive(show); }
    void ShowSkipButton(bool show) const { tutorialObjects.skipButton->SetActive(show); }
    void SetSkipButtonPosition(bool bottom) const;
    void Dim(bool dim) const { tutorialObjects.blackUiView->SetActive(dim); }
    void LetTapsThrough() const { tutorialObjects.shield->SetActive(false); }
    /// In white across the top of the screen.
    void Instruct(std::string_view tag) const;
    /// The same across the bottom.
    void InstructBelow(std::string_view tag) const;

    HandView& Hand() const { return *tutorialObjects.handView; }
    /// Keeps the hand on a node of any interface canvas for the rest of the step.
    void PointAt(const Node& node, float delay = 0);
    /// The same for a node of the world that `camera` shows.
    void PointAt(const Node& node, const Camera& camera);

    /// Where the overlay has to put something to cover a point that `camera` shows.
    Vec3 ToOverlay(const Camera& camera, Vec3 worldPosition) const;
    /// The same for a place in canvas units from the middle of the screen.
    Vec3 ToOverlay(Vec2 fromCenter) const;

    // Copies lie above the dimming for the rest of the step, and keep exactly over their originals when those move
    // or the window changes.

    /// Takes the place of a live control, whichever camera shows it. It has the control's template-set listeners and
    /// none of the others.
    Node& CreateDummyView(Node& control);
    /// A button that looks like a sprite of the world.
    Button& CreateSpriteDummy(const SpriteRenderer& renderer, const Camera& camera);

    void ShowMovementPopup(std::function<void()> onCompleted, std::vector<MovementState> states) const;

    Service<AnalyticsSystem::AnalyticsManager> analyticsManager;
    Service<Revizidur::PopupSystem::IPopupController> popupController;
    Service<TopBar::TopCanvas> topCanvas;
    TutorialObjects tutorialObjects;
    int step = 0;

private:
    void SkipTutorialClick();
    void ClearOverlay();
    void Cover(const Node& control, Node& copy) const;
    void Cover(const SpriteRenderer& renderer, const Camera& camera, Node& copy) const;

    std::string_view name;
    Lifetime thisStep;
    Lifetime pointing;
};

} // namespace Com::Pelvanto::Nyra::Tutorial
