/*
 * Drives a tutorial from its creation by type to its end. Create builds the registered script and
 * fills in its services, and Initialize then wires Next and Skip and enters step 0. From there
 * GoTo is the one way into a step: it ends the former step's lifetime, clears the overlay and
 * calls Step. Subscriptions, fades and copies are tied to the current aim of the hand, to the step
 * or to the whole tutorial, so leaving a step takes back what was made for it.
 */
#include "tutorials/overlay/BaseTutorialController.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/util/PelvantoLogger.h"
#include "platform/async/Wait.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"
#include "ui/topbar/TopCanvas.h"

namespace Com::Pelvanto::Nyra::Tutorial {

using namespace AnalyticsSystem;
using PopupSystem::TutorialType;

namespace {

constexpr float NyraInset = 480;
constexpr Vec2 SkipInset{210, 170};
constexpr float InstructionHeight = 740;
constexpr float NextBelowSpeech = 360;
constexpr float LowestNext = -790;
constexpr float NextHandDelay = 1;
/// Keeps an instruction clear of Skip.
constexpr Vec2 InstructionInsets{70, 300};

struct Script {
    std::string_view name;
    BaseTutorialController::Maker make;
};

// The map lives inside the function because registration runs while statics are initialized, in no
// fixed order between source files. The first caller builds it.
std::map<TutorialType, Script>& Scripts() {
    static std::map<TutorialType, Script> scripts;
    return scripts;
}

TextPanel::Style InstructionStyle(bool atTop) {
    return {.showPanel = false,
            .textColor = Color::White(),
            .showShadowPanel = true,
            .shadowPanelPositionTop = atTop,
            .y = atTop ? InstructionHeight : -InstructionHeight};
}

/// Calls `place` now, and after the layout of every frame for as long as `original` exists.
void Follow(const Node& original, Lifetime& until, const std::function<void()>& place) {
    place();
    // `place` may hold a plain reference to the original, since the test keeps it from running
    // once that is gone. Whatever else it refers to must last as long as `until`.
    FrameLoop::Get().On(Phase::Layout).Subscribe(until, [original = Ref(&original), place] {
        if (original) {
            place();
        }
    });
}

} // namespace

// A type keeps its first script: a second registration changes nothing and gives false.
bool BaseTutorialController::Register(TutorialType type, std::string_view name, Maker make) {
    return Scripts().emplace(type, Script{name, make}).second;
}

std::unique_ptr<BaseTutorialController> BaseTutorialController::Create(TutorialType type, Container& services) {
    const auto script = Scripts().find(type);
    if (script == Scripts().end()) {
        throw std::invalid_argument(fmt::format("There is no tutorial {}", type));
    }
    std::unique_ptr<BaseTutorialController> controller = script->second.make(services);
    controller->name = script->second.name;
    // Filled in after construction, so a script's constructor can't use these three yet.
    services.Fill(controller->analyticsManager, controller->popupController, controller->topCanvas);
    return controller;
}

void BaseTutorialController::Initialize(TutorialObjects objects) {
    tutorialObjects = std::move(objects);
    tutorialObjects.nextButton->OnClick().Subscribe(*this, [this] { OnNext(); });
    tutorialObjects.skipButton->OnClick().Subscribe(*this, [this] { SkipTutorialClick(); });
    // Set once here, as ClearOverlay leaves the position alone. A step that moves Skip moves it
    // for the steps after it too.
    SetSkipButtonPosition(false);
    GoTo(0);
}

void BaseTutorialController::Dispose() {
    if (!GetLifetime().IsEnded()) {
        // The step ends first, so its fades are taken back before the actions given to OnReset
        // run, and copies stop following before ClearOverlay destroys them.
        thisStep.End();
        GetLifetime().End();
        ClearOverlay();
    }
}

void BaseTutorialController::GoTo(int number) {
    if (GetLifetime().IsEnded()) {
        return;
    }
    // Stored before Step runs, because a step may call OnNext from within. Step 0 often does, and
    // GoTo(1) then runs nested in this call.
    step = number;
    // Must precede ClearOverlay: the per-frame work of the old step refers to copies that
    // ClearOverlay destroys.
    thisStep.Reset();
    ClearOverlay();
    try {
        Step(number);
    } catch (...) {
        // A tutorial that has lost its screen must not hold the player.
        PelvantoLogger::LogException(std::current_exception());
        // Goes straight to onCompleted, past any override of SkipTutorial.
        tutorialObjects.onCompleted(AnalyticsSystem::AnalyticsConstants::AnalyticsSkip);
    }
}

void BaseTutorialController::HideUntilReset(Node& node) {
    // The state is read before the node is hidden, so one that was already inactive stays inactive
    // after the reset.
    OnReset([hidden = Ref(&node), wasActive = node.IsActiveSelf()] {
        if (hidden) {
            hidden->SetActive(wasActive);
        }
    });
    node.SetActive(false);
}

void BaseTutorialController::Fade(Node& node, float alpha, Lifetime& until) {
    const Ref<CanvasGroup> group =
        node.Get<CanvasGroup>() != nullptr ? node.Get<CanvasGroup>() : &node.Add<CanvasGroup>();
    // Puts back the alpha found now, not a fixed one. A group added here stays on the node.
    until.OnEnd([group, before = group->Alpha()] {
        if (group) {
            group->SetAlpha(before);
        }
    });
    group->SetAlpha(alpha);
}

void BaseTutorialController::HideTopBar() {
    topCanvas->ShowAll(false);
    OnReset([bar = Ref(*topCanvas)] {
        if (bar) {
            bar->ShowAll(true);
        }
    });
}

Node& BaseTutorialController::Find(std::string_view pathEnd) {
    Node* node = World::Get().Find(pathEnd);
    return node != nullptr ? *node : throw std::runtime_error(fmt::format("The tutorial finds no \"{}\"", pathEnd));
}

void BaseTutorialController::Announce(std::string_view tag, float y) {
    SetSkipButtonPosition(false);
    Dim(true);
    ShowNyra(true);
    tutorialObjects.textPanel->Show(tag, {.y = y});
    ShowNextButton(true);
    Node& next = tutorialObjects.nextButton->GetNode();
    // A speech at 0 puts Next at -360. From -430 downwards Next stays at -790, however low the
    // speech is.
    next.SetAnchoredY(std::max(y - NextBelowSpeech, LowestNext));
    PointAt(next, NextHandDelay);
}

void BaseTutorialController::Watch(double seconds) {
    // Tied to the step, so a wait left over from a skipped step can't advance the next one.
    After(thisStep, seconds, Clock::Scaled, [this] { OnNext(); });
}

Button& BaseTutorialController::OfferCopy(Node& control) {
    auto& copy = CreateDummyView(control).Require<Button>();
    AwaitTap(copy);
    return copy;
}

void BaseTutorialController::OfferMuteCopy(Node& control, std::function<void()> action) {
    auto& copy = CreateDummyView(control).Require<Button>();
    // Listeners set in the template come along with the copy and are switched off by index. The
    // one that AwaitTap adds isn't among them and still runs.
    for (int listener = 0; listener < copy.OnClick().TemplateListenerCount(); ++listener) {
        copy.OnClick().SetTemplateListenerEnabled(listener, false);
    }
    AwaitTap(copy, std::move(action));
}

void BaseTutorialController::AwaitTap(Button& button, std::function<void()> action) {
    PointAt(button.GetNode());
    button.OnClick().Subscribe(thisStep, [this, action = std::move(action)] {
        // The action goes first, while the step and its copy still exist; OnNext clears both.
        action();
        OnNext();
    });
}

void BaseTutorialController::ShowNyra(bool show, bool left) const {
    Node& nyra = *tutorialObjects.nyra;
    const Vec2 corner(left ? 0 : 1, 0);
    nyra.SetActive(show);
    // The right side mirrors the left: x goes from 480 to -480 and the scale from 1 to -1.
    nyra.SetLocalScale({left ? 1 : -1, 1, 1});
    nyra.SetAnchors(corner, corner);
    nyra.SetAnchoredX(left ? NyraInset : -NyraInset);
    const NyraLocation side = left ? NyraLocation::Left : NyraLocation::Right;
    tutorialObjects.textPanel->SetNyraPadding(show ? side : NyraLocation::None);
}

void BaseTutorialController::SetSkipButtonPosition(bool bottom) const {
    Node& skip = tutorialObjects.skipButton->GetNode();
    const Vec2 corner(1, bottom ? 0 : 1);
    skip.SetAnchors(corner, corner);
    // The offset points inwards from the corner: (-210, -170) at the top, (-210, 170) at the
    // bottom.
    skip.SetAnchoredPosition({-SkipInset.x, bottom ? SkipInset.y : -SkipInset.y});
}

void BaseTutorialController::Instruct(std::string_view tag) const {
    TextPanel::Style style = InstructionStyle(true);
    // The anchor tells where Skip is: y is 1 at the top and 0 at the bottom. Only at the top does
    // it share the space with this text.
    if (tutorialObjects.skipButton->GetNode().AnchorMin().y > 0) {
        style.customPadding = InstructionInsets;
    }
    tutorialObjects.textPanel->Show(tag, style);
}

void BaseTutorialController::InstructBelow(std::string_view tag) const {
    tutorialObjects.textPanel->Show(tag, InstructionStyle(false));
}

void BaseTutorialController::PointAt(const Node& node, float delay) {
    Hand().Show(delay);
    // Drops the former aim, or both would move the hand in every frame. Having its own lifetime
    // lets the aim change in the middle of a step.
    pointing.Reset();
    Follow(node, pointing, [this, &node] { Hand().AimAt(node); });
}

void BaseTutorialController::PointAt(const Node& node, const Camera& camera) {
    Hand().Show();
    pointing.Reset();
    Follow(node, pointing, [this, &node, eye = Ref(&camera)] { Hand().AimAt(Vec2(ToOverlay(*eye, node.Position()))); });
}

Vec3 BaseTutorialController::ToOverlay(const Camera& camera, Vec3 worldPosition) const {
    // Goes from the world to the screen, then to the overlay's own units, and the overload below
    // turns those into a world position on the overlay.
    return ToOverlay(Canvas::ScreenToLocal(*tutorialObjects.createdViews, camera.WorldToScreen(worldPosition)));
}

Vec3 BaseTutorialController::ToOverlay(Vec2 fromCenter) const {
    return tutorialObjects.createdViews->ToWorld(Vec3(fromCenter, 0));
}

Node& BaseTutorialController::CreateDummyView(Node& control) {
    Node& copy = Instantiate(control, *tutorialObjects.createdViews, {.active = true, .services = &control.Services()});
    copy.ForEach([](Node& node) { node.SetLayer(std::nullopt); });
    copy.SetAnchors(Vec2(0.5F), Vec2(0.5F));
    // Done after copying, so that the copy doesn't take over the alpha of 0. The original stays
    // active, and Cover goes on reading its place and size.
    Fade(control, 0, thisStep);
    Follow(control, thisStep, [this, &control, &copy] { Cover(control, copy); });
    return copy;
}

Button& BaseTutorialController::CreateSpriteDummy(const SpriteRenderer& renderer, const Camera& camera) {
    Node& copy = tutorialObjects.createdViews->AddChild(renderer.GetNode().Name());
    copy.Add<Image>().SetSprite(renderer.GetSprite());
    // The sprite itself isn't faded, so it stays visible beneath the copy.
    Follow(renderer.GetNode(), thisStep, [this, &renderer, eye = Ref(&camera), &copy] { Cover(renderer, *eye, copy); });
    return copy.Add<Button>();
}

void BaseTutorialController::ShowMovementPopup(std::function<void()> onCompleted,
                                               std::vector<MovementState> states) const {
    popupController->Open(PopupSystem::PopupConstants::MovementPopup,
                          {{"onCompleted", onCompleted}, {"states", states}});
}

void BaseTutorialController::SkipTutorialClick() {
    analyticsManager->LogEvent(AnalyticEvents::SkipTutorial,
                               {{AnalyticEvents::ItemId, name}, {AnalyticEvents::EventValue, step}});
    // Ends the step's waits and subscriptions before SkipTutorial, which a script may override, so
    // none of them can move the tutorial on meanwhile.
    thisStep.Reset();
    SkipTutorial();
}

void BaseTutorialController::ClearOverlay() {
    ShowNyra(false);
    ShowNextButton(false);
    ShowSkipButton(true);
    // Not covered by the end of the step, so it is ended here; otherwise the hand would go on
    // being aimed at the old target.
    pointing.Reset();
    Hand().Hide();
    Dim(false);
    tutorialObjects.textPanel->Hide();
    tutorialObjects.shield->SetActive(true);
    // Works on a copy of the list, so destroying a view can't upset the loop.
    for (Node* view : tutorialObjects.createdViews->CopyChildren()) {
        view->SetActive(false);
        view->Destroy();
    }
}

void BaseTutorialController::Cover(const Node& control, Node& copy) const {
    const auto onOverlay = [&](Vec2 local) {
        return Canvas::ScreenToLocal(*tutorialObjects.createdViews, Canvas::LocalToScreen(control, local));
    };
    const Vec2 origin = onOverlay({0, 0});
    // At least 1, so a control without width doesn't cause a division by zero below.
    const float width = std::max(control.Size().x, 1.0F);
    copy.SetSize(control.Size());
    copy.SetLocalPosition(Vec3(origin, 0));
    // The copy keeps the control's own size and is scaled to match: if a width of 200 spans 300 on
    // the overlay, the scale is 1.5.
    copy.SetLocalScale(glm::distance(origin, onOverlay({width, 0})) / width);
    copy.SetLocalRotation(control.Rotation());
}

void BaseTutorialController::Cover(const SpriteRenderer& renderer, const Camera& camera, Node& copy) const {
    const Node& original = renderer.GetNode();
    const Rect bounds = renderer.GetSprite()->Bounds();
    const auto onOverlay = [&](Vec2 fraction) {
        const Vec3 onScreen = camera.WorldToScreen(original.ToWorld(Vec3(bounds.At(fraction), 0)));
        return Canvas::ScreenToLocal(*tutorialObjects.createdViews, onScreen);
    };
    const Vec2 corner = onOverlay({0, 0});
    // Placed by the middle of the bounds, because a sprite's origin need not be there.
    copy.SetLocalPosition(onOverlay({0.5F, 0.5F}));
    // The measured edges become the size itself, with no scale: edges of 300 and 150 on the
    // overlay give a copy of 300 by 150. Measuring distances keeps this right for a rotated
    // sprite.
    copy.SetSize({glm::distance(corner, onOverlay({1, 0})), glm::distance(corner, onOverlay({0, 1}))});
    copy.SetLocalRotation(original.Rotation());
}

} // namespace Com::Pelvanto::Nyra::Tutorial
