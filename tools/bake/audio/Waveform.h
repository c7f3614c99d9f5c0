#pragma once

#include <span>
#include <string>
#include <vector>

namespace Bake::Audio {

inline constexpr int SampleRate = 44100;

/// Stereo sound being put together.
class Waveform {
public:
    struct Frame {
        float left = 0;
        float right = 0;
    };

    static std::size_t FrameAt(double seconds) { return static_cast<std::size_t>(seconds * SampleRate); }

    /// The frames from `start` on, with silence added as far as needed.
    std::span<Frame> Range(std::size_t start, std::size_t count);
    double Seconds() const { return static_cast<double>(frames.size()) / SampleRate; }

    float Peak() const;
    void Amplify(float factor);
    /// Scales it until its loudest third of a second has that level in dB, or until its peak nears full scale.
    void Normalize(float decibels);
    /// Cuts the inaudible end off, with a fade.
    void TrimEnd();
    /// Makes it exactly that long by adding what sticks out to the beginning, so that it loops without a seam.
    void Wrap(double seconds);

    /// FLAC when it is short, since that decodes at once; else Ogg Vorbis.
    std::string Encode() const;

private:
    std::vector<Frame> frames;
};

} // namespace Bake::Audio
