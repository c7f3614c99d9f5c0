#pragma once

#include "core/util/Prelude.h"
#include "platform/scene/Ref.h"

namespace Revizidur::AudioSystem {

class FxSource;

/// A handle on one play of a sound. Once that play is stopped the handle is empty and its calls do nothing, so it is
/// safe to keep: it can never reach the next sound on the same unit.
class PlayingSound {
public:
    PlayingSound() = default;
    explicit PlayingSound(FxSource& playing);

    /// The unit, while this play lasts; else null.
    FxSource* Source() const;
    explicit operator bool() const { return Source() != nullptr; }

    void Stop() const;
    void Pause(bool pause) const;

private:
    Ref<FxSource> source;
    int generation = 0;
};

} // namespace Revizidur::AudioSystem
