/*
 * Turns the three ad thresholds into one text and back, so that they fit under a single remote
 * key.
 */
#include "core/remote/RemoteConfig.h"

#include <fmt/format.h>

#include <sstream>

namespace Com::Pelvanto::Nyra::LiveSystem {

std::string RemoteConfig::AdStoryEpisode() const {
    return fmt::format("{};{};{}", adStory, adEpisode, adLevel);
}

void RemoteConfig::SetAdStoryEpisode(std::string_view text) {
    // The added separator closes the last number: "1;2;3" reads as "1;2;3;". For "1;2" the third
    // read fails and all three fields stay.
    std::istringstream parts(std::string(text) + ';');
    std::array<int, 3> numbers{};
    for (int& number : numbers) {
        char separator = 0;
        if (!(parts >> number >> separator) || separator != ';') {
            return;
        }
    }
    std::tie(adStory, adEpisode, adLevel) = std::tuple_cat(numbers);
}

} // namespace Com::Pelvanto::Nyra::LiveSystem
