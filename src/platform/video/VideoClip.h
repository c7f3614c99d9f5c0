#pragma once

#include "platform/assets/AssetKind.h"

#include <string>
#include <vector>

namespace Platform {

/// The picture of an Ogg Theora film, split into its packets and still compressed.
class VideoClip {
public:
    /// Throws when `file` is not such a film.
    explicit VideoClip(std::string_view file);

    int Width() const { return width; }
    int Height() const { return height; }
    double FrameRate() const { return frameRate; }
    /// In seconds.
    double Length() const { return static_cast<double>(frames.size()) / frameRate; }

    const std::vector<std::string>& Headers() const { return headers; }
    const std::vector<std::string>& Frames() const { return frames; }

private:
    std::vector<std::string> headers;
    std::vector<std::string> frames;
    int width = 0;
    int height = 0;
    double frameRate = 1;
};

template <>
struct AssetTraits<VideoClip> {
    static constexpr std::string_view Type = AssetType::Video;

    static std::shared_ptr<VideoClip> Decode(const std::string& /*key*/, const Bundle& bundle) {
        return std::make_shared<VideoClip>(bundle.blobs.at(0));
    }
};

} // namespace Platform
