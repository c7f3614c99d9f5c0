#pragma once

#include "BuildSettings.h"
#include "core/util/Prelude.h"

#include <map>
#include <optional>
#include <string>

namespace Com::Pelvanto::Nyra::LiveSystem {

struct PrivacyPolicyConfig {
    int version = 0;
    /// By two-letter language code.
    std::map<std::string, std::string> text;

    void DescribeJson(auto& members) {
        members("version", version);
        members("text", text);
    }
};

/// The settings that can be changed without a release, with their built-in values.
struct RemoteConfig {
    /// The lowest version of the game that may run.
    std::string minVersion{BuildSettings::Version};
    std::optional<PrivacyPolicyConfig> privacyPolicy;
    /// Whether a story dialog waits before it offers its continue hint.
    bool continueDelay = false;
    /// Hours after the first run before ads may follow a level.
    double adDelay = 0;
    /// When the next story comes out, in UTC, as "yyyy-MM-dd HH:mm:ss"; or empty.
    std::string nextStoryDate;
    /// The loading panel's picture, or empty.
    std::string loadingImageUrl;
    /// An ad follows every this many levels.
    double adEveryLevel = 3;
    /// Hours after the first run before an offer may follow a level.
    double offerDelay = 0;
    /// Hours between one market offer and the next.
    double marketOfferDelay = 3;

    /// The first story, episode and clue level that ads may follow.
    int adStory = 0;
    int adEpisode = 1;
    int adLevel = 2;

    /// Those three as "story;episode;level".
    std::string AdStoryEpisode() const;

    /// Changes nothing unless the text starts with three integers.
    void SetAdStoryEpisode(std::string_view text);
};

} // namespace Com::Pelvanto::Nyra::LiveSystem
