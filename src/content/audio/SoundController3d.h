#pragma once

#include "content/audio/SoundController2d.h"

namespace Revizidur::AudioSystem {

/// A channel of effects whose units ride on a node for as long as they play, and so end with that node.
class SoundController3d final : public SoundController2d {
public:
    using SoundController2d::PlayAndGetSource;
    using SoundController2d::PlaySound;
    using SoundController2d::SoundController2d;

    void PlaySound(Sound sound, Ref<Node> parent) { PlayAndGetSource(std::move(sound), std::move(parent)).Forget(); }
    Task<PlayingSound> PlayAndGetSource(Sound sound, Ref<Node> parent, CancellationToken token = {});
};

} // namespace Revizidur::AudioSystem
