#pragma once

#include "core/util/Prelude.h"
#include "platform/audio/AudioMixer.h"

#include <memory>

namespace Revizidur::AudioSystem {

struct MusicConfig {
    /// Seconds of silence between two tracks.
    float musicGap = 2;
};

/// What the channels share.
struct AudioConfig {
    MusicConfig musicConfig;
    /// Without one, switches and volumes are stored but do not change what is already sounding.
    std::shared_ptr<AudioMixer> audioMixer;
};

} // namespace Revizidur::AudioSystem
