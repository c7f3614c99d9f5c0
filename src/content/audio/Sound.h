#pragma once

#include "core/util/Prelude.h"

#include <string>
#include <string_view>

namespace Platform {
class Fields;
}

namespace Revizidur::AudioSystem {

/// One request to play a clip. A name alone makes one: `PlaySound(Sounds::Click)`.
struct Sound {
    static constexpr float WholeClip = -1;

    Sound() = default;

    /// `endTime` counts only when no `length` is given.
    Sound(std::string_view name, bool loop = false, float volume = 1,
          float startTime = 0, // NOLINT(google-explicit-constructor)
          float length = WholeClip, float endTime = -1, bool autoDespawn = true);

    void Describe(Fields& fields);

    std::string name;
    bool loop = false;
    float volume = 1;
    /// In seconds into the clip.
    float startTime = 0;
    /// In seconds; 0 or less is the whole clip.
    float length = WholeClip;
    /// Gives the unit back to its pool at the end. A looping sound never does.
    bool autoDespawn = true;

    bool operator==(const Sound&) const = default;
};

} // namespace Revizidur::AudioSystem
