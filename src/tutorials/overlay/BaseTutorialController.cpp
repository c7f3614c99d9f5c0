#include "tutorials/overlay/BaseTutorialController.h"

#include "core/analytics/AnalyticEvents.h"
#include "core/analytics/AnalyticsManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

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

struct Script {
    std::string_view name;
    BaseTutorialController::Maker make;
};

std::map<TutorialType, Script>& Scripts() {
    static std::map<TutorialType, Script> scripts;
    return scripts;
}

} // namespace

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
    services.Fill(controller->analyticsManager, controller->popupController);
    return controller;
}

void BaseTutorialController::Initialize(TutorialObjects objects) {
    tutorialObjects = std::move(objects);
    tutorialObjects.nextButton->OnClick().Subscribe(*this, [this] { OnNext(); });
    tutorialObjects.skipButton->OnClick().Subscribe(*this, [this] { SkipTutorialClick(); });
    ClearOverlay();
    ShowSkipButton(true);
    SetSkipButtonPosition(false);
    GoTo(0);
}

void BaseTutorialController::Dispose() {
    if (!GetLifetime().IsEnded()) {
        thisStep.End();
        GetLifetime().End();
        ClearOverlay();
    }
}

void BaseTutorialController::GoTo(int number) {
    if (GetLifetime().IsEnded()) {
        return;
    }
    step = number;
    thisStep.Reset();
    try {
        Step(number);
    } catch (...) {
        // A tutorial that has lost its screen must not hold the player.
        Log::Exception(std::current_exception());
        tutorialObjects.onCompleted("Skip");
    }
}

void BaseTutorialController::HideUntilReset(Node& node) {
    OnReset([hidden = Ref(&node), wasActive = node.IsActiveSelf()] {
        if (hidden) {
            hidden->SetActive(wasActive);
        }
    });
    node.SetActive(false);
}

void BaseTutorialController::FadeUntilReset(Node& node, float alpha) {
    const Ref<CanvasGroup> group =
        node.Get<CanvasGroup>() != nullptr ? node.Get<CanvasGroup>() : &node.Add<CanvasGroup>();
    OnReset([group, before = group->Alpha()] {
        if (group) {
            group->SetAlpha(before);
        }
    });
    group->SetAlpha(alpha);
}

Node& BaseTutorialController::Find(std::string_view pathEnd) {
    Node* node = World::Get().Find(pathEnd);
    return node != nullptr ? *node : throw std::runtime_error(fmt::format("The tutorial finds no \"{}\"", pathEnd));
}

void BaseTutorialController::ClearOverlay() {
    ShowNyra(false);
    ShowNextButton(false);
    Hand().Hide();
    tutorialObjects.textPanel->Hide();
    Dim(false);
    DestroyCreatedViews();
}

void BaseTutorialController::ShowNyra(bool show, bool left) {
    Node& nyra = *tutorialObjects.nyra;
    const Vec2 corner(left ? 0 : 1, 0);
    nyra.SetActive(show);
    nyra.SetLocalScale({left ? 1 : -1, 1, 1});
    nyra.SetAnchors(corner, corner);
    nyra.SetAnchoredPosition({left ? NyraInset : -NyraInset, nyra.AnchoredPosition().y});
    tutorialObjects.textPanel->SetNyraPadding(!show  ? NyraLocation::None
                                              : left ? NyraLocation::Left
                                                     : NyraLocation::Right);
}

void BaseTutorialController::SetSkipButtonPosition(bool bottom) const {
    Node& skip = tutorialObjects.skipButton->GetNode();
    const Vec2 corner(1, bottom ? 0 : 1);
    skip.SetAnchors(corner, corner);
    skip.SetAnchoredPosition({-SkipInset.x, bottom ? SkipInset.y : -SkipInset.y});
}

void BaseTutorialController::Speak(std::string_view tag, float y) const {
    tutorialObjects.textPanel->Show(tag, {.y = y});
    Node& next = tutorialObjects.nextButton->GetNode();
    next.SetAnchoredPosition({next.AnchoredPosition().x, std::max(y - NextBelowSpeech, LowestNext)});
}

void BaseTutorialController::Instruct(std::string_view tag, std::optional<Vec2> insets) const {
    tutorialObjects.textPanel->Show(tag, {.showPanel = false,
                                          .textColor = Color::White(),
                                          .showShadowPanel = true,
                                          .y = InstructionHeight,
                                          .customPadding = insets});
}

void BaseTutorialController::PointAt(Vec3 position, float delay) const {
    Hand().Show([position](Node& hand) { hand.SetPosition(Vec2(position)); }, delay);
}

void BaseTutorialController::PointAt(const Node& node, float delay) const {
    PointAt(Vec3(node.WorldRect().Center(), 0), delay);
}

void BaseTutorialController::PointAtNextButton() const {
    PointAt(tutorialObjects.nextButton->GetNode(), NextHandDelay);
}

Vec3 BaseTutorialController::ToOverlay(const Camera& camera, Vec3 worldPosition) const {
    return ToOverlay(Canvas::ScreenToLocal(*tutorialObjects.createdViews, camera.WorldToScreen(worldPosition)));
}

Vec3 BaseTutorialController::ToOverlay(Vec2 fromCenter) const {
    return tutorialObjects.createdViews->ToWorld(Vec3(fromCenter, 0));
}

Node& BaseTutorialController::CreateDummyView(const Node& control) const {
    Node& views = *tutorialObjects.createdViews;
    const auto onOverlay = [&](Vec2 local) {
        return Canvas::ScreenToLocal(views, Canvas::LocalToScreen(control, local));
    };
    const Vec2 origin = onOverlay({0, 0});
    const float width = std::max(control.Size().x, 1.0F);
    const float scale = glm::distance(origin, onOverlay({width, 0})) / width;

    Node& copy = Instantiate(control, views, {.active = true, .services = &control.Services()});
    copy.ForEach([](Node& node) { node.SetLayer(std::nullopt); });
    copy.SetAnchors(Vec2(0.5F), Vec2(0.5F));
    copy.SetSize(control.Size());
    copy.SetLocalPosition(Vec3(origin, 0));
    copy.SetLocalScale(scale);
    copy.SetLocalRotation(control.Rotation());
    return copy;
}

Button& BaseTutorialController::CreateSpriteDummy(const SpriteRenderer& renderer, const Camera& camera) const {
    const Node& original = renderer.GetNode();
    const Rect bounds = renderer.GetSprite()->Bounds();
    const auto onOverlay = [&](Vec2 fraction) {
        const Vec3 onScreen = camera.WorldToScreen(original.ToWorld(Vec3(bounds.At(fraction), 0)));
        return Canvas::ScreenToLocal(*tutorialObjects.createdViews, onScreen);
    };

    Node& copy = tutorialObjects.createdViews->AddChild(original.Name());
    copy.SetLocalPosition(onOverlay({0.5F, 0.5F}));
    copy.SetSize(
        {glm::distance(onOverlay({0, 0}), onOverlay({1, 0})), glm::distance(onOverlay({0, 0}), onOverlay({0, 1}))});
    copy.SetLocalRotation(original.Rotation());
    copy.Add<Image>().SetSprite(renderer.GetSprite());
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
    thisStep.Reset();
    SkipTutorial();
}

void BaseTutorialController::DestroyCreatedViews() const {
    for (Node* view : tutorialObjects.createdViews->CopyChildren()) {
        view->SetActive(false);
        view->Destroy();
    }
}

} // namespace Com::Pelvanto::Nyra::Tutorial
