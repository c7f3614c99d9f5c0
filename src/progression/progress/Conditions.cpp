/*
 * Decides whether a list of conditions holds by looking each one up in the saved episodes. It
 * stops at the first that fails, and an empty list is met.
 */
#include "progression/progress/Conditions.h"

namespace Com::Pelvanto::Nyra::LevelSystem::Conditions {

namespace {

bool IsMet(const AllProgress& progress, const ConditionData& condition) {
    const EpisodeProgress* episode = progress.FindEpisode(condition.storyId, condition.episodeId);
    if (!episode) {
        return false;
    }
    switch (condition.conditionType) {
    case ConditionType::ClueLevel:
        // clueLastLevel is the id of the next clue level, so at 3 the levels 0 to 2 meet the
        // condition and level 3 does not.
        return condition.conditionId < episode->clueLastLevel;
    case ConditionType::MiniGame:
        return episode->IsMiniGameCompleted(condition.conditionId);
    }
    return false;
}

} // namespace

bool AreMet(const AllProgress& progress, const std::vector<ConditionData>& conditions) {
    return std::ranges::all_of(conditions, [&](const ConditionData& condition) { return IsMet(progress, condition); });
}

} // namespace Com::Pelvanto::Nyra::LevelSystem::Conditions
