#pragma once

#include "content/audio/AudioConfig.h"

namespace Platform {
class Container;
}

/// Binds IMusicController and ISoundController2d. Building them needs the World, the asset loader and analytics.
namespace Com::Pelvanto::Nyra::AudioSystem::AudioInstaller {

/// The channels work on a copy of `audioConfig`.
void Install(Container& container,
             const Revizidur::AudioSystem::AudioConfig& audioConfig = {.audioMixer = std::make_shared<AudioMixer>()});

} // namespace Com::Pelvanto::Nyra::AudioSystem::AudioInstaller
