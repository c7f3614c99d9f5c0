#include "driver/Levels.h"
#include "driver/bot/Bot.h"
#include "gameplay/camera/CameraManager.h"
#include "gameplay/level/BaseGameManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace Driver {

using namespace Com::Pelvanto::Nyra::Gameplay;

namespace {

constexpr double GestureSeconds = 0.25;
/// The longest drag, as a share of the view.
constexpr float Reach = 0.3F;

/// Drags the picture so that `point` comes nearer. What the interface covers at the picture's edge comes free only at
/// a closer zoom.
void BringIntoView(GameSession& game, Vec2 point) {
    const Camera& camera = World::Get().FindFirst<CameraManager>()->GetCamera();
    const Rect view = camera.PixelRect();
    const Vec3 before = camera.GetNode().Position();
    const Vec2 pull = glm::clamp(view.Center() - point, -view.Size() * Reach, view.Size() * Reach);
    game.Drag({view.Center(), view.Center() + pull}, GestureSeconds);
    if (camera.GetNode().Position() == before) {
        game.Pinch(view.Center(), view.width * Reach / 2, view.width * Reach, GestureSeconds);
    }
}

void FindNext(Bot& bot) {
    if (!World::Get().FindFirst<BaseGameManager>()->IsPlaying()) {
        return;
    }
    std::vector<Levels::Target> targets = Levels::Targets();
    const size_t left = targets.size();
    std::erase_if(targets, [](const Levels::Target& target) { return !target.listed; });
    if (const auto near = std::ranges::find_if(targets, Levels::IsOnPicture, &Levels::Target::point);
        near != targets.end()) {
        bot.Game().Tap(near->point);
    } else if (!targets.empty()) {
        BringIntoView(bot.Game(), targets.front().point);
    }
    if (Levels::Targets().size() < left) {
        bot.NoteProgress();
    }
}

} // namespace

NYRA_TACTIC(FindHidden, FindNext)
NYRA_TACTIC(FindAll, FindNext)
NYRA_TACTIC(FindDifference, FindNext)

} // namespace Driver
