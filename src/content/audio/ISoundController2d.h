#pragma once

#include "content/audio/IAudioController.h"

namespace Revizidur::AudioSystem {

/// The channel of sound effects, any number of which play at once.
class ISoundController2d : public virtual IAudioController {};

} // namespace Revizidur::AudioSystem
