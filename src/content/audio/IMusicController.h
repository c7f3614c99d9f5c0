#pragma once

#include "content/audio/IAudioController.h"

#include <vector>

namespace Revizidur::AudioSystem {

/// The channel of music: one track at a time, from a list that goes round for ever.
class IMusicController : public virtual IAudioController {
public:
    /// Plays the list in order or at random. A track that is already playing goes on without a restart.
    virtual void PlayMusic(bool sequential, std::vector<Sound> musics) = 0;
    virtual void PauseMusic(bool pause) = 0;
    /// Until the next PlayMusic, or until the music is switched on again.
    virtual void StopMusic() = 0;
};

} // namespace Revizidur::AudioSystem
