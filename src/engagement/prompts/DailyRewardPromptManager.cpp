#include "engagement/prompts/DailyRewardPromptManager.h"

namespace Com::Pelvanto::Nyra::Dashboard::Prompt {
namespace {

/// It is first shown in this episode, after a level, and then left out until the player has settled in.
constexpr int IntroductoryEpisode = 2;

} // namespace

Task<bool> DailyRewardPromptManager::ShowDailyPopup() {
    if (!allowDaily || dailyRewardManager.IsCollected().Value() || !IsOffered()) {
        co_return false;
    }
    co_await dailyRewardManager.OpenDailyPopup();
    allowDaily = false;
    co_return true;
}

bool DailyRewardPromptManager::IsOffered() const {
    const LevelSystem::EpisodeModel episode = StoryPosition::LatestEpisode(levelSystemController);
    return StoryPosition{episode.storyId, episode.episodeId} >= SettledIn ||
           (episode.episodeId == IntroductoryEpisode && episode.lastLevel >= 1);
}

} // namespace Com::Pelvanto::Nyra::Dashboard::Prompt
