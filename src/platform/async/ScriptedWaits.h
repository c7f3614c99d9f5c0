#pragma once

#include "platform/async/Ambient.h"
#include "platform/async/Finally.h"

namespace Platform {

class TimeSource;

/// Keeps count of the time that the game spends sitting through waits which its rules set on purpose: the animations
/// that an opener awaits, and the pauses written into a sequence. Time in which several such waits run counts once.
/// It is what a measurement of the game's own speed leaves aside.
class ScriptedWaits final : public Ambient<ScriptedWaits> {
public:
    explicit ScriptedWaits(const TimeSource& time) : time(time) {}

    /// Counts from now until the hold is let go.
    Finally Hold();

    /// In seconds of the time source; a wait still held counts up to now.
    double Seconds() const;

private:
    const TimeSource& time;
    int holds = 0;
    double heldSince = 0;
    double seconds = 0;
};

} // namespace Platform
