/*
 * Decides on an episode's or an event's popup whether to play, to sleep or to leave. Both tactics
 * wait until the popup has opened, close it when the goal is to be reached elsewhere, and
 * otherwise tap the play button unless Rest had to suspend the game first. Each move judges the
 * popup afresh, so nothing is remembered between them.
 */
#include "core/util/DateTimeHelper.h"
#include "core/util/ProjectConstants.h"
#include "driver/Sight.h"
#include "driver/bot/Bot.h"
#include "economy/energy/EnergySystem.h"
#include "home/meta/MetaGameManager.h"
#include "liveops/events/SpecialEventPopup.h"
#include "platform/scene/World.h"
#include "progression/ILevelSystemController.h"
#include "progression/clues/Analysis.h"
#include "progression/definitions/LevelSystemConstants.h"
#include "progression/episode/EpisodePopup.h"

namespace Driver {

using namespace Com::Pelvanto::Nyra;
using namespace LevelSystem;

namespace {

constexpr double RestSeconds = 3600;

bool CanRepair() {
    const auto* mansion = World::Get().FindFirst<MetaGame::MetaGameManager>(true);
    return mansion != nullptr && mansion->CheckAvailableFix(mansion->FirstItem().Value());
}

// A goal of repairs alone leads away only while the next repair can be made; until then the
// episode is played.
bool GoalLiesElsewhere(const Condition& goal) {
    const bool wantsEvent = goal.episode && goal.episode->first >= LevelSystemConstants::AdditionalStoryIdStart;
    return wantsEvent || goal.scene == "Dashboard" || (goal.repairs && CanRepair());
}

/// Sleeps through what stands in the way of Play: a running analysis, or a lack of energy.
bool Rest(GameSession& game, const EpisodeModel& episode) {
    for (const MiniGameModel& miniGame : game.Get<ILevelSystemController>().GetMiniGames(episode)) {
        if (miniGame.miniGameStatus == MiniGameStatus::Waiting) {
            // The added second carries the sleep past the end date instead of just up to it.
            game.Suspend(Revizidur::TimeSystem::DateTimeHelper::GetSeconds(StoryScreens::Analysis::EndDate(miniGame)) +
                         1);
            return true;
        }
    }
    if (game.Get<Economy::EnergySystem>().HasAmount(Util::Constants::ProjectConstants::GameEnergySpend)) {
        return false;
    }
    // One hour may not bring enough energy. The result is true all the same, so the caller does
    // not tap Play, and a later move checks again and sleeps once more if need be.
    game.Suspend(RestSeconds);
    return true;
}

void PlayEpisode(Bot& bot) {
    GameSession& game = bot.Game();
    // The popup is already listed while it opens, which is why this tactic can run before TopPopup
    // names it.
    if (Sight::IsBlocked(game) || Sight::TopPopup(game).empty()) {
        return;
    }
    const auto popup = game.Get<Revizidur::PopupSystem::IPopupController>().GetTopPopup();
    if (GoalLiesElsewhere(bot.Goal())) {
        bot.TapAny({"Close"});
    } else if (!Rest(game, popup.As<StoryScreens::EpisodePopup>()->Episode())) {
        bot.TapAny({"EpisodePlayButton"});
    }
}

/// Plays an event only when its episode is the goal.
void PlayEvent(Bot& bot) {
    GameSession& game = bot.Game();
    if (Sight::IsBlocked(game) || Sight::TopPopup(game).empty()) {
        return;
    }
    const auto popup = game.Get<Revizidur::PopupSystem::IPopupController>().GetTopPopup();
    const EpisodeModel& episode = popup.As<Popup::SpecialEventPopup::SpecialEventPopup>()->Episode();
    // A goal without an episode compares unequal to any pair, so the event is closed then too.
    if (bot.Goal().episode != std::pair(episode.storyId, episode.episodeId)) {
        bot.TapAny({"Close"});
    } else if (!Rest(game, episode)) {
        bot.TapAny({"EpisodePlayButton"});
    }
}

} // namespace

NYRA_TACTIC(EpisodePopup, PlayEpisode)
NYRA_TACTIC(WinterFairPopup, PlayEvent)

} // namespace Driver
