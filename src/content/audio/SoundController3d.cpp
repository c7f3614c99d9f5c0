/*
 * Starts a sound through the 2d path, then hangs its unit on the given node.
 */
#include "content/audio/SoundController3d.h"

namespace Revizidur::AudioSystem {

Task<PlayingSound> SoundController3d::PlayAndGetSource(Sound sound, Ref<Node> parent, CancellationToken token) {
    const PlayingSound playing = co_await PlayAndGetSource(std::move(sound), std::move(token));
    // Tested after the wait, because the node can go away meanwhile; a sound without a node is
    // stopped.
    if (!parent) {
        playing.Stop();
    } else if (FxSource* source = playing.Source()) {
        source->GetNode().SetParent(*parent);
        source->GetNode().SetLocalPosition(Vec3(0));
    }
    co_return playing;
}

} // namespace Revizidur::AudioSystem
