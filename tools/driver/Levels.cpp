/*
 * Takes the game past its boot gate into a chosen level, and reads the level's hidden objects out
 * of the running scene. Start arms the boosters, has the game manager play the level and waits for
 * the loading panel. Targets and IsOnPicture look at the world as it is at that moment and keep
 * nothing between calls.
 */
#include "driver/Levels.h"

#include "content/touch/PointerExtensions.h"
#include "core/analytics/AnalyticsConstants.h"
#include "core/flow/GameManager.h"
#include "driver/GameSession.h"
#include "driver/Sight.h"
#include "economy/boosters/BoosterSystem.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/level/BaseGameManager.h"
#include "gameplay/picture/HiddenObjectView.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "progression/ILevelSystemController.h"

namespace Driver::Levels {

using namespace Com::Pelvanto::Nyra;

namespace {

/// With two pictures side by side, what lies left of the view is given for the left one, and so off the screen.
Vec2 ToScreen(const Camera& camera, Vec2 worldPoint) {
    Vec2 point = camera.WorldToScreen(Vec3(worldPoint, 0));
    // In a view that begins at x = 960, a point at 900 would seem to lie on the left picture. It
    // becomes -60, which IsOnPicture turns down.
    if (const float left = camera.PixelRect().x; point.x < left) {
        point.x -= left;
    }
    return point;
}

} // namespace

// Waits for a loaded scene or the agreement's button, whichever comes first, and taps only when
// there is no scene yet. Tap throws if it finds no such node by then.
void PassBootGate(GameSession& game) {
    const auto hasScene = [&] { return !World::Get().SceneName().empty() && !Sight::IsLoading(game); };
    game.RunUntil([&] { return hasScene() || Sight::FindButton("Agree"); });
    if (!hasScene()) {
        game.Tap("Agree");
        game.RunUntil(hasScene);
    }
}

void Start(GameSession& game, const Choice& choice) {
    auto& levels = game.Get<LevelSystem::ILevelSystemController>();
    PassBootGate(game);
    auto& boosters = game.Get<Economy::BoosterSystem>();
    // Boosters that are still active from before would otherwise join the chosen ones.
    boosters.DeactivateAllBoosters();
    for (const Economy::BoosterType booster : choice.boosters) {
        // The one that is left over keeps the booster open, so that its tutorial can come.
        boosters.AddBooster(booster, 2, AnalyticsSystem::AnalyticsConstants::AnalyticsTest);
        boosters.ActivateBooster(booster);
    }
    // With `clue` set, `level` counts the episode's clue levels instead of its ordinary ones. This
    // wait and the next have a limit of 60 seconds each.
    game.Await(game.Get<Manager::GameManager>().Play(
        choice.clue ? levels.GetClueLevel(choice.story, choice.episode, choice.level)
                    : levels.GetLevel(choice.story, choice.episode, choice.level)));
    game.RunUntil([&] { return !Sight::IsLoading(game); });
}

bool IsInLevel() {
    return World::Get().FindFirst<Gameplay::BaseGameManager>() != nullptr;
}

std::vector<Target> Targets() {
    const auto* level = World::Get().FindFirst<Gameplay::BaseGameManager>();
    if (level == nullptr) {
        return {};
    }
    const Camera& camera = World::Get().FindFirst<Gameplay::CameraManager>()->GetCamera();
    std::vector<Target> targets;
    for (const Gameplay::HiddenObjectStatus& status : level->HiddenObjects()) {
        const Gameplay::HiddenObjectView* view = level->GetObject(status.id);
        if (!status.isFount && view != nullptr && view->GetNode().IsActive()) {
            // Objects that are in the picture but not asked for now are given too, with `listed`
            // false, so a caller that wants a find must filter, as Monkey::TapTarget does.
            targets.push_back({.id = status.id,
                               .point = ToScreen(camera, view->GetBounds().Center()),
                               .listed = view->IsTarget() && level->ActiveHiddenObjects().Contains(status.id)});
        }
    }
    return targets;
}

bool IsOnPicture(Vec2 point) {
    // Both tests are needed: a target's point may lie beyond the screen, and on the screen the
    // interface may cover the picture and take the tap.
    return Rect::FromCorners(Vec2(0), Screen::Get().Size()).Contains(point) &&
           !Revizidur::InputSystem::Pointer::PointerExtensions::IsPointerOverUIObject(point);
}

} // namespace Driver::Levels
