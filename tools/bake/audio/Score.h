#pragma once

#include "bake/audio/Band.h"
#include "bake/audio/Grain.h"
#include "bake/pipeline/Import.h"

namespace Bake::Audio {

/// A sound or a piece of music as docs/sound.md describes it: instruments, grains, or both.
class Score {
public:
    /// Fails, with the line, at the first fault.
    explicit Score(Import& import);

    Waveform Render() const;

private:
    void ReadVoice(Import& import, const YAML::Node& node);
    void ReadGrains(Import& import, const YAML::Node& node);

    Band band;
    std::vector<Grain> grains;
    /// The seconds after which it comes round; 0 when it does not.
    double loop = 0;
    float loudness;
};

} // namespace Bake::Audio
