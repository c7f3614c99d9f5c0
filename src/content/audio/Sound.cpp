/*
 * Builds a play request from optional parts and settles those that depend on each other, so that
 * only a start and a length are stored.
 */
#include "content/audio/Sound.h"

#include "platform/scene/Fields.h"

namespace Revizidur::AudioSystem {

Sound::Sound(std::string_view name, bool loop, float volume, float startTime, float length, float endTime,
             bool autoDespawn)
    : name(name), loop(loop), volume(volume), startTime(std::max(startTime, 0.0F)), autoDespawn(autoDespawn && !loop) {
    // A length wins over an end time. With startTime 2 and endTime 5 and no length, the clip plays
    // for 3 seconds.
    if (length > 0) {
        this->length = length;
    } else if (endTime > 0) {
        // Uses the member, which is already raised to at least 0, not the raw argument.
        this->length = endTime - this->startTime;
    }
}

void Sound::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("loop", loop);
    fields.Optional("volume", volume);
    fields.Optional("startTime", startTime);
    fields.Optional("length", length);
    fields.Optional("autoDespawn", autoDespawn);
}

} // namespace Revizidur::AudioSystem
