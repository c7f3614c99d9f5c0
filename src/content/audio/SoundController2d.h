/*
 * Supplies the shared controller base with a pooled unit whenever it asks for one, under the
 * settings of the effects channel. The pool is owned here and fills itself while the controller is
 * constructed.
 */
#pragma once

#include "content/audio/AudioControllerBase.h"
#include "content/audio/ISoundController2d.h"
#include "content/audio/SoundFxPool.h"

namespace Revizidur::AudioSystem {

/// Plays each sound effect on a unit from its pool.
class SoundController2d : public AudioControllerBase, public ISoundController2d {
public:
    SoundController2d(FxSourceFactory sourceFactory, AssetSystem::IAssetLoader& assetLoader,
                      const AudioConfig& audioConfig)
        : AudioControllerBase(Effects, assetLoader, audioConfig), sourcePool(std::move(sourceFactory)) {}

private:
    static constexpr Channel Effects{"sound", "enableSound", "soundVolume", "SoundVolume"};

    // Takes the unit out of the pool; it comes back through Despawn, not through this class.
    FxSource& GetFxSource() override { return sourcePool.Spawn(); }

    SoundFxPool sourcePool;
};

} // namespace Revizidur::AudioSystem
