#pragma once

#include "content/audio/ISoundController2d.h"
#include "content/audio/Sounds.h"
#include "core/util/Prelude.h"
#include "platform/async/Wait.h"

namespace Com::Pelvanto::Nyra::Gameplay {

/// The sound of a part of the result settling in, a moment after it has begun to appear.
inline Task<> PlayPanelSound(Revizidur::AudioSystem::ISoundController2d& soundController, CancellationToken token) {
    constexpr double Moment = 0.2;
    co_await Delay(Moment, Clock::Scaled, token);
    soundController.PlaySound(SoundSystem::Sounds::PanelMove, token);
}

} // namespace Com::Pelvanto::Nyra::Gameplay
