/*
 * Reaches the unit only while its play counter still equals the one copied when the handle was
 * made.
 */
#include "content/audio/PlayingSound.h"

#include "content/audio/FxSource.h"

namespace Revizidur::AudioSystem {

PlayingSound::PlayingSound(FxSource& playing) : source(playing), generation(playing.Generation()) {}

FxSource* PlayingSound::Source() const {
    // A handle made at generation 3 gives null once its unit reports 4, even if the unit is in
    // use.
    return source && source->IsInUse() && source->Generation() == generation ? source.Get() : nullptr;
}

void PlayingSound::Stop() const {
    if (FxSource* unit = Source()) {
        unit->Stop();
    }
}

void PlayingSound::Pause(bool pause) const {
    if (FxSource* unit = Source()) {
        unit->Pause(pause);
    }
}

} // namespace Revizidur::AudioSystem
