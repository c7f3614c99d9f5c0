#pragma once

#include "content/audio/FxSourceFactory.h"

namespace Revizidur::AudioSystem {

/// Keeps the idle playback units of the sound effects, and makes one more whenever they are all in use.
class SoundFxPool {
public:
    explicit SoundFxPool(FxSourceFactory factory);
    SoundFxPool(const SoundFxPool&) = delete;
    SoundFxPool& operator=(const SoundFxPool&) = delete;

    FxSource& Spawn();
    /// For the unit's own Stop.
    void Despawn(FxSource& source);

private:
    void Grow();

    FxSourceFactory factory;
    std::vector<Ref<FxSource>> idle;
};

} // namespace Revizidur::AudioSystem
