/*
 * Wraps Bot::Play in ready-made goals: a span of time, an idle home screen, or one more win. The
 * goals are conditions over the running game, and a failure reaches the caller as the exception
 * that Play throws.
 */
#include "driver/bot/Errands.h"

#include "driver/Levels.h"
#include "driver/Sight.h"
#include "driver/bot/Bot.h"
#include "progression/ILevelSystemController.h"

namespace Driver::Errands {

namespace {

constexpr double Patience = 900;

} // namespace

// The default time limit of Bot::Play still applies to longer spans.
void PlayFor(GameSession& game, double seconds) {
    const double end = game.Seconds() + seconds;
    Bot::Play(game, {.custom = [&] { return game.Seconds() >= end; }});
}

void GoHome(GameSession& game) {
    // The scene tells the episode tactic to close its popup rather than play on; the custom
    // condition adds that nothing may be open, loading or blocked.
    Bot::Play(game, {.scene = "Dashboard", .custom = [&] { return IsAtHome(game); }}, Patience);
}

void Win(GameSession& game) {
    const auto& levels = game.Get<Com::Pelvanto::Nyra::LevelSystem::ILevelSystemController>();
    if (levels.IsReady().Value() && levels.GetLastStory()->isCompleted) {
        // The play button has nothing more to offer.
        GoHome(game);
        Levels::Start(game, {});
    }
    // Declared before the lifetime, so that it is destroyed after it and the callbacks do not
    // outlast the flag, even when Play throws.
    bool hasWon = false;
    Lifetime watching;
    levels.OnLevelCompleted().Subscribe(watching, [&] { hasWon = true; });
    levels.OnMiniGameCompleted().Subscribe(watching, [&] { hasWon = true; });
    Bot::Play(game, {.custom = [&] { return hasWon; }}, Patience);
}

bool IsAtHome(GameSession& game) {
    return World::Get().SceneName() == "Dashboard" && !Sight::IsLoading(game) && !Sight::IsBlocked(game) &&
           Sight::Popups(game).empty() && !Sight::IsStandInAsking();
}

} // namespace Driver::Errands
