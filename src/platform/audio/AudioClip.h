#pragma once

#include "platform/assets/AssetKind.h"
#include "platform/audio/SoundFile.h"

#include <cstdint>
#include <string>

namespace Platform {

/// A sound file, in memory or read again from its bundle's file as it plays. It stays compressed; only a device that
/// plays it decodes it.
class AudioClip {
public:
    /// Throws when `bytes` are not a mono or stereo sound file.
    AudioClip(std::string clipName, std::string bytes);
    /// The same, and then it keeps only where `bytes` lie in `file`.
    AudioClip(std::string clipName, std::string bytes, std::shared_ptr<const FileDescriptor> file,
              std::uint64_t offset);

    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return static_cast<float>(frameCount) / static_cast<float>(sampleRate); }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }

    SoundBytes File() const { return {.inMemory = file, .file = source.get(), .offset = offset, .size = size}; }

private:
    std::string name;
    std::string file;
    std::shared_ptr<const FileDescriptor> source;
    std::uint64_t offset = 0;
    std::size_t size = 0;
    std::int64_t frameCount = 0;
    int channels = 0;
    int sampleRate = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

template <>
struct AssetTraits<AudioClip> {
    static constexpr std::string_view Type = AssetType::Audio;

    static AudioClipPtr Decode(std::string key, Bundle bundle) {
        if (bundle.file && !bundle.offsets.empty()) {
            return std::make_shared<AudioClip>(std::move(key), std::move(bundle.blobs.at(0)), bundle.file,
                                               bundle.offsets[0]);
        }
        return std::make_shared<AudioClip>(std::move(key), std::move(bundle.blobs.at(0)));
    }
};

} // namespace Platform
