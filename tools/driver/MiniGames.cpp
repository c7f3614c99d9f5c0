/*
 * Opens a mini-game by its id and brings it to the point where it can be played. Start takes the
 * story and the episode out of the id; SkipToPlay then taps through the dialog until IsPlaying
 * agrees.
 */
#include "driver/MiniGames.h"

#include "driver/GameSession.h"
#include "driver/Levels.h"
#include "driver/Sight.h"
#include "minigames/host/MiniGameManager.h"
#include "progression/ILevelSystemController.h"

namespace Driver::MiniGames {

using namespace Com::Pelvanto::Nyra;
using LevelSystem::ILevelSystemController;

namespace {

// An id with a single part at 1 gives that part's weight, so the layout of ids stays with the
// controller.
constexpr int IdsPerStory = ILevelSystemController::GetMiniGameId(1, 0, 0);
constexpr int IdsPerEpisode = ILevelSystemController::GetMiniGameId(0, 1, 0);
constexpr double SettleSeconds = 0.5;

} // namespace

void Start(GameSession& game, int miniGameId) {
    auto& levels = game.Get<ILevelSystemController>();
    Levels::PassBootGate(game);
    // Were the weights 1000 and 10, id 2035 would give story 2 and episode 3.
    game.Get<MiniGame::MiniGameManager>().PlayMiniGame(
        levels.GetMiniGame(miniGameId / IdsPerStory, miniGameId % IdsPerStory / IdsPerEpisode, miniGameId), {}, 0);
    game.RunUntil([&] { return !Sight::IsLoading(game); });
}

void SkipToPlay(GameSession& game) {
    // Ends when play begins, or when neither play nor a button comes in time, which the check
    // below tells apart.
    while (game.RunUntil([] { return IsPlaying() || Sight::FindButton("Next"); }) && !IsPlaying()) {
        game.Tap("Next");
        game.Wait(SettleSeconds);
    }
    if (!IsPlaying()) {
        throw std::runtime_error("The mini-game did not begin");
    }
    game.Wait(SettleSeconds);
    if (Sight::FindButton("TutorialSkip")) {
        game.Tap("TutorialSkip");
        game.Wait(SettleSeconds);
    }
}

bool IsPlaying() {
    const auto* data = MiniGame::MiniGameData::Find();
    return data != nullptr && data->State().Value() == MiniGame::MiniGameState::Playing;
}

} // namespace Driver::MiniGames
