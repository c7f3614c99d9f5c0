/*
 * Reads the player's progress from the game's services, and can push it forward for tests.
 * IsCompleted and Repairs ask whether the level controller is ready before they use its data.
 * SkipTo calls that controller's own completion methods, while Fingerprint reads the saved file
 * and not the running state.
 */
#include "driver/Progress.h"

#include "economy/balances/GoldSystem.h"
#include "economy/balances/HintSystem.h"
#include "economy/balances/StarSystem.h"
#include "economy/energy/EnergySystem.h"
#include "platform/storage/Files.h"
#include "progression/ILevelSystemController.h"

namespace Driver::Progress {

using namespace Com::Pelvanto::Nyra::Economy;
using Com::Pelvanto::Nyra::LevelSystem::ILevelSystemController;

bool IsCompleted(GameSession& game, int story, int episode) {
    const auto& levels = game.Get<ILevelSystemController>();
    // Before the levels are ready the answer is false, so a condition can be tested while they
    // load.
    return levels.IsReady().Value() && levels.GetEpisode(story, episode).isCompleted;
}

int Repairs(GameSession& game) {
    const auto& levels = game.Get<ILevelSystemController>();
    int repairs = 0;
    if (levels.IsReady().Value()) {
        // Adds up the repaired objects of all these levels: 4, 2 and 0 make 6. The sum stays 0
        // until the levels are ready.
        for (const auto& level : levels.GetMetaLevels(0)) {
            repairs += static_cast<int>(level.completedObjects.size());
        }
    }
    return repairs;
}

Json Balances(GameSession& game) {
    return {{"gold", game.Get<GoldSystem>().Amount().Value()},
            {"energy", game.Get<EnergySystem>().Amount().Value()},
            {"hint", game.Get<HintSystem>().Amount().Value()},
            {"star", game.Get<StarSystem>().Amount().Value()}};
}

void SkipTo(GameSession& game, int story, int episode) {
    auto& levels = game.Get<ILevelSystemController>();
    levels.MetaGameIntroDialogRead(0);
    for (int storyId = 0; storyId <= story; ++storyId) {
        // Earlier stories are completed whole, and the last only up to the given episode: story 2,
        // episode 3 completes stories 0 and 1 and then episodes 0 to 2 of story 2.
        const int episodes = storyId < story ? levels.GetStory(storyId).value().numberOfEpisodes : episode;
        for (int episodeId = 0; episodeId < episodes; ++episodeId) {
            // A copy from before the completions, so the bounds of the loop below stay put while
            // progress changes.
            const auto model = levels.GetEpisode(storyId, episodeId);
            levels.CompleteLevel(levels.GetLevel(storyId, episodeId, 0));
            // Starts from the clue level the episode has reached: at 1 of 3, clues 1 and 2 are
            // completed. For each, the secret object is found first, then come its level and its
            // mini-game, whose id has the clue as its last part.
            for (int clue = model.clueLastLevel; clue < model.numberOfClueLevels; ++clue) {
                levels.SecretObjectFound(storyId, episodeId, model.secretObjects.at(clue));
                levels.CompleteLevel(levels.GetClueLevel(storyId, episodeId, clue));
                const int miniGameId = ILevelSystemController::GetMiniGameId(storyId, episodeId, clue);
                levels.CompleteMiniGame(levels.GetMiniGame(storyId, episodeId, miniGameId));
            }
        }
    }
}

std::string Fingerprint(GameSession& game) {
    // Progress that is not saved yet does not show here, and a missing file gives an empty string.
    return Files::ReadIfPresent(game.GetEngine().dataFolder.Path() / "Data" / "Progress.data").value_or("");
}

} // namespace Driver::Progress
