#pragma once

#include "content/language/AdditionalLanguage.h"
#include "progression/definitions/EpisodeData.h"

namespace Com::Pelvanto::Nyra::LevelSystem {

/// The definition of a story. The ids of its episodes run 0, 1, 2 in list order.
struct StoryData {
    int storyId = 0;
    /// The story whose completion opens this one; negative for none.
    int conditionStoryId = -1;
    std::vector<EpisodeData> episodes;
    std::vector<LanguageSystem::AdditionalLanguage> storyLanguages;

    int NumberOfEpisodes() const { return static_cast<int>(episodes.size()); }
    int TargetCandy() const;

    void Describe(Fields& fields);
};

/// The data asset that defines stories: one is built in, and another is downloaded and added to it.
struct StoriesData {
    static constexpr std::string_view ResourceName = "Stories/StoriesData";
    static constexpr std::string_view AdditionsKey = "StoriesData";

    std::vector<StoryData> stories;
    std::vector<LanguageSystem::AdditionalLanguage> characters;

    /// Null when there is no such definition.
    const StoryData* FindStory(int storyId) const;
    const EpisodeData* FindEpisode(int storyId, int episodeId) const;

    /// Throws when there is no such definition.
    const EpisodeData& Episode(int storyId, int episodeId) const;

    void Append(const StoriesData& additions);

    void Describe(Fields& fields);
};

} // namespace Com::Pelvanto::Nyra::LevelSystem
