/*
 * Synthesises one grain and mixes it into a stereo wave. AddTo first renders the grain in mono to
 * learn its peak, and only then adds it to the wave, scaled so that the peak matches `gain`. Noise
 * draws on the caller's generator, so the order in which grains are added affects how they sound.
 */
#include "bake/audio/Grain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Bake::Audio {

namespace {

constexpr double Turn = 2 * std::numbers::pi;
/// The pitch and the envelope are worked out anew every so many frames.
constexpr std::size_t ControlPeriod = 8;

/// Two band-pass sections in a row, in the state-variable form that stays stable as it is retuned.
class BandPass {
public:
    void Tune(double hertz, double resonance) {
        gain = std::tan(Turn / 2 * hertz / SampleRate);
        scale = 1 / (1 + gain * (gain + 1 / resonance));
    }

    double Filter(double sample) { return Run(second, Run(first, sample)); }

private:
    struct Section {
        double band = 0;
        double low = 0;
    };

    // Solves the feedback of the section for this sample in closed form, then moves both memories
    // on by the trapezoidal rule.
    double Run(Section& section, double sample) const {
        const double band = scale * (section.band + gain * (sample - section.low));
        section.band = 2 * band - section.band;
        section.low += 2 * gain * band;
        return band;
    }

    double gain = 0;
    double scale = 1;
    Section first;
    Section second;
};

// Half a cosine up from 0 to 1, then half a cosine down raised to the power `decay`. An attack of
// 0 goes straight to the fall, so nothing is divided by 0.
double Envelope(const Grain& grain, double progress) {
    return progress < grain.attack
               ? (1 - std::cos(progress / grain.attack * Turn / 2)) / 2
               : std::pow((1 + std::cos((progress - grain.attack) / (1 - grain.attack) * Turn / 2)) / 2, grain.decay);
}

double Pitch(const Grain& grain, double progress) {
    // Stays below half the sample rate, where the tangent in Tune would run off to infinity.
    constexpr double Highest = SampleRate * 0.45;
    const double wobble = 1 + grain.wobbleDepth * std::sin(Turn * grain.wobbleRate * grain.length * progress);
    // Glides by equal ratios, as the ear hears pitch: from 220 to 880, the middle is 440.
    return std::min(grain.fromPitch * std::pow(grain.toPitch / grain.fromPitch, progress) * wobble, Highest);
}

} // namespace

void Grain::AddTo(Waveform& wave, std::minstd_rand& random) const {
    std::vector<double> samples(Waveform::FrameAt(length));
    BandPass filter;
    double phase = 0;
    double pitch = 0;
    double level = 0;
    double peak = 0;
    for (std::size_t index = 0; double& sample : samples) {
        if (index % ControlPeriod == 0) {
            const double progress = static_cast<double>(index) / static_cast<double>(samples.size());
            pitch = Pitch(*this, progress);
            level = Envelope(*this, progress);
            filter.Tune(pitch, resonance);
        }
        ++index;
        // Adding up the phase step by step keeps the tone continuous when the pitch changes.
        phase += Turn * pitch / SampleRate;
        sample = level * (noise ? filter.Filter(static_cast<double>(random()) / std::minstd_rand::max() - 0.5)
                                : std::sin(phase));
        peak = std::max(peak, std::abs(sample));
    }
    // A grain of no frames or of pure silence has no peak to divide by.
    if (peak == 0) {
        return;
    }

    // Panning only turns down the far side: 0.5 gives half on the left and all on the right.
    const double left = gain / peak * std::min(1.0, 1 - pan);
    const double right = gain / peak * std::min(1.0, 1 + pan);
    for (const double* sample = samples.data();
         Waveform::Frame & frame : wave.Range(Waveform::FrameAt(start), samples.size())) {
        frame.left += static_cast<float>(*sample * left);
        frame.right += static_cast<float>(*sample++ * right);
    }
}

} // namespace Bake::Audio
