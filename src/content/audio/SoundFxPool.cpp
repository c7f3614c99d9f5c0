/*
 * Hands out playback units last in, first out, and grows by one when none is idle.
 */
#include "content/audio/SoundFxPool.h"

namespace Revizidur::AudioSystem {
namespace {

constexpr int InitialSize = 8;

} // namespace

SoundFxPool::SoundFxPool(FxSourceFactory factory) : factory(std::move(factory)) {
    for (int made = 0; made < InitialSize; ++made) {
        Grow();
    }
}

FxSource& SoundFxPool::Spawn() {
    if (idle.empty()) {
        Grow();
    }
    FxSource& source = *idle.back();
    idle.pop_back();
    source.SetActive(true);
    return source;
}

void SoundFxPool::Despawn(FxSource& source) {
    source.SetActive(false);
    // A unit may have been moved under another node while it played, so it is brought home before
    // reuse.
    if (source.GetNode().Parent() != &factory.Parent()) {
        source.GetNode().SetParent(factory.Parent());
    }
    idle.emplace_back(source);
}

void SoundFxPool::Grow() {
    FxSource& source = factory.Create();
    source.Initialize(this);
    // A new unit enters the idle list by the same path as a returned one, so it starts inactive.
    Despawn(source);
}

} // namespace Revizidur::AudioSystem
