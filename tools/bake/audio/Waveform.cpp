/*
 * Collects stereo frames in one vector, changes them in place and encodes them in memory. Callers
 * write through the spans that `Range` hands out, then adjust level, end and loop length, and
 * `Encode` reads the result without altering it. `Normalize` and `TrimEnd` both measure against
 * the current `Peak`, so their outcome depends on the order of the calls.
 */
#include "bake/audio/Waveform.h"

#include "platform/audio/SoundFile.h"

#include <algorithm>
#include <cmath>

namespace Bake::Audio {

namespace {

constexpr float Ceiling = 0.75F;
constexpr float Inaudible = 0.004F;
constexpr double LoudnessSeconds = 1.0 / 3;
constexpr double FadeSeconds = 0.05;
constexpr double LongestFlacSeconds = 5;
/// The Vorbis encoder takes its working space from the stack.
constexpr std::size_t FramesPerWrite = 4096;

float Height(Waveform::Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

double Power(Waveform::Frame frame) {
    return (frame.left * frame.left + frame.right * frame.right) / 2;
}

} // namespace

std::span<Waveform::Frame> Waveform::Range(std::size_t start, std::size_t count) {
    // Only ever grows the vector. Growing may move the frames, so a span from an earlier call must
    // not be used after this.
    frames.resize(std::max(frames.size(), start + count));
    return std::span(frames).subspan(start, count);
}

float Waveform::Peak() const {
    float peak = 0;
    for (const Frame frame : frames) {
        peak = std::max(peak, Height(frame));
    }
    return peak;
}

void Waveform::Amplify(float factor) {
    for (Frame& frame : frames) {
        frame = {frame.left * factor, frame.right * factor};
    }
}

void Waveform::Normalize(float decibels) {
    const std::size_t window = FrameAt(LoudnessSeconds);
    double sum = 0;
    double loudest = 0;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // Slides the window by adding the newest frame and dropping the one that leaves it. A
        // sound shorter than the window is still divided by the full window below, so it counts as
        // quieter.
        sum += Power(frames[index]) - (index >= window ? Power(frames[index - window]) : 0);
        loudest = std::max(loudest, sum);
    }
    const auto level = static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
    // At -20 dB the target is 0.1: a level of 0.05 asks for a factor of 2, but a peak of 0.5
    // allows only 1.5.
    Amplify(std::min(std::pow(10.0F, decibels / 20) / level, Ceiling / Peak()));
}

void Waveform::TrimEnd() {
    const float threshold = Inaudible * Peak();
    while (!frames.empty() && Height(frames.back()) < threshold) {
        frames.pop_back();
    }
    const std::size_t fade = std::min(FrameAt(FadeSeconds), frames.size() / 4);
    for (std::size_t back = 0; back < fade; ++back) {
        Frame& frame = frames[frames.size() - 1 - back];
        // The last frame gets a gain of 0, and the gain rises going backwards.
        const float gain = static_cast<float>(back) / static_cast<float>(fade);
        frame = {frame.left * gain, frame.right * gain};
    }
}

void Waveform::Wrap(double seconds) {
    const std::size_t length = FrameAt(seconds);
    for (std::size_t index = length; index < frames.size(); ++index) {
        frames[index % length].left += frames[index].left;
        frames[index % length].right += frames[index].right;
    }
    frames.resize(length);
}

std::string Waveform::Encode() const {
    const int format =
        Seconds() <= LongestFlacSeconds ? SF_FORMAT_FLAC | SF_FORMAT_PCM_16 : SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    std::string bytes;
    {
        const Platform::SoundFile file(bytes, {.samplerate = SampleRate, .channels = 2, .format = format});
        for (std::size_t start = 0; start < frames.size(); start += FramesPerWrite) {
            const auto count = static_cast<sf_count_t>(std::min(FramesPerWrite, frames.size() - start));
            sf_writef_float(file.Handle(), &frames[start].left, count);
        }
    }
    return bytes;
}

} // namespace Bake::Audio
