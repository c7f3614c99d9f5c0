#pragma once

#include "bake/audio/Waveform.h"

#include <random>

namespace Bake::Audio {

/// One puff of filtered noise or one pure tone, with a swell and a fall. Rustles, knocks, birds and weather are all
/// heaps of these. Times are in seconds.
struct Grain {
    void AddTo(Waveform& wave, std::minstd_rand& random) const;

    bool noise = false;
    /// The pitch of the tone or the middle of the noise, in hertz; it glides from the one to the other.
    double fromPitch = 440;
    double toPitch = 440;
    /// How narrow the band of noise is.
    double resonance = 1;
    /// Waverings of the pitch a second, and their depth as a fraction of it.
    double wobbleRate = 0;
    double wobbleDepth = 0;
    double start = 0;
    double length = 0.1;
    /// The part of its length over which it swells.
    double attack = 0.02;
    /// The power of its fall: 1 is straight, and more is more like a knock.
    double decay = 2;
    /// Its peak.
    double gain = 1;
    double pan = 0;
};

} // namespace Bake::Audio
