#pragma once

#include "bake/audio/Notation.h"
#include "bake/audio/Waveform.h"

#include <filesystem>

namespace Bake::Audio {

/// What one player of the band plays.
struct Voice {
    /// A General MIDI program, from 0.
    int program = 0;
    int velocity = 70;
    /// From -1 on the left to 1.
    float pan = 0;
    /// How much of its length a note is held for.
    double hold = 1;
    std::vector<Note> notes;
};

/// Instruments from a sound font, in a room.
struct Band {
    /// Plays the voices, a little unevenly as people do, until the room has died away.
    Waveform Play(const std::filesystem::path& soundFont) const;

    std::vector<Voice> voices;
    double tempo = 60;
    /// From 0 to 1.
    double reverb = 0.5;
};

} // namespace Bake::Audio
