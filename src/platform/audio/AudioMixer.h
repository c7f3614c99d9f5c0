#pragma once

#include <cmath>
#include <map>
#include <string>

namespace Platform {

/// Named levels that groups of sources follow. Each is 0 dB until it is set.
class AudioMixer {
public:
    static constexpr float Silence = -80;

    float Decibels(std::string_view parameter) const {
        const auto found = levels.find(parameter);
        return found == levels.end() ? 0 : found->second;
    }

    void SetDecibels(std::string_view parameter, float value) { levels[std::string(parameter)] = value; }

    /// The factor on the amplitude.
    float Gain(std::string_view parameter) const {
        const float level = Decibels(parameter);
        return level <= Silence ? 0 : std::pow(10.0F, level / 20);
    }

private:
    std::map<std::string, float, std::less<>> levels;
};

} // namespace Platform
