/*
 * Shows an episode's number in the colour of its state, with one of three seals active. Having all
 * the stars outranks being completed.
 */
#include "progression/episode/EpisodeNumberBar.h"

#include "platform/scene/Fields.h"
#include "platform/text/Label.h"

namespace Com::Pelvanto::Nyra::StoryScreens {
namespace {

constexpr Color NormalColor{0.9843138F, 0.1882353F, 0.1843137F, 1};
constexpr Color CompletedColor{0, 0.2862745F, 0.1372549F, 1};
constexpr Color AllStarColor{0.4666667F, 0.227451F, 0.01568628F, 1};

} // namespace

NYRA_COMPONENT(EpisodeNumberBar)

void EpisodeNumberBar::Describe(Fields& fields) {
    fields.Required("numberText", numberText);
    fields.Required("numberBarNormal", numberBarNormal);
    fields.Required("numberBarCompleted", numberBarCompleted);
    fields.Required("numberBarAllStar", numberBarAllStar);
}

void EpisodeNumberBar::Show(const LevelSystem::EpisodeModel& episode) const {
    // With a target of 3, an episode with 3 stars gets the all-star seal whether or not it is
    // completed, and one with 2 falls back on isCompleted.
    const bool allStar = episode.candy >= episode.targetCandy;
    numberBarAllStar->SetActive(allStar);
    numberBarCompleted->SetActive(!allStar && episode.isCompleted);
    numberBarNormal->SetActive(!allStar && !episode.isCompleted);
    // Ids count from zero, so episode 0 is shown as 1.
    numberText->SetText(std::to_string(episode.episodeId + 1));
    if (allStar) {
        numberText->SetColor(AllStarColor);
    } else {
        numberText->SetColor(episode.isCompleted ? CompletedColor : NormalColor);
    }
}

} // namespace Com::Pelvanto::Nyra::StoryScreens
