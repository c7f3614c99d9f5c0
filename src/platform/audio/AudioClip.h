#pragma once

#include "platform/assets/AssetKind.h"

#include <cstdint>
#include <string>

namespace Platform {

/// A sound file in memory. It stays compressed; only a device that plays it decodes it.
class AudioClip {
public:
    /// Throws when `bytes` are not a mono or stereo sound file.
    AudioClip(std::string clipName, std::string bytes);

    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return static_cast<float>(frameCount) / static_cast<float>(sampleRate); }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }

    std::string_view File() const { return file; }

private:
    std::string name;
    std::string file;
    std::int64_t frameCount = 0;
    int channels = 0;
    int sampleRate = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

template <>
struct AssetTraits<AudioClip> {
    static constexpr std::string_view Type = AssetType::Audio;

    static AudioClipPtr Decode(std::string key, Bundle bundle) {
        return std::make_shared<AudioClip>(std::move(key), std::move(bundle.blobs.at(0)));
    }
};

} // namespace Platform
