#include "core/remote/RemoteConfig.h"
#include "core/util/TextUtility.h"
#include <fmt/format.h>

namespace Com::Pelvanto::Nyra::LiveSystem {

std::string RemoteConfig::AdStoryEpisode() const {
    return fmt::format("{};{};{}", adStory, adEpisode, adLevel);
}

void RemoteConfig::SetAdStoryEpisode(std::string_view text) {
    const auto parts = TextUtility::Split(text, ';');
    if (parts.size() < 3) {
        return;
    }
    const auto story = TextUtility::ParseInt(parts[0]);
    const auto episode = TextUtility::ParseInt(parts[1]);
    const auto level = TextUtility::ParseInt(parts[2]);
    if (story && episode && level) {
        adStory = *story;
        adEpisode = *episode;
        adLevel = *level;
    }
}

} // namespace Com::Pelvanto::Nyra::LiveSystem
