/*
 * Times overlapping holds as one span, from the first hold to the last release.
 */
#include "platform/async/ScriptedWaits.h"

#include "platform/async/TimeSource.h"

namespace Platform {

Finally ScriptedWaits::Hold() {
    if (holds++ == 0) {
        heldSince = time.Seconds();
    }
    // The release uses this object, which must therefore outlive it.
    return Finally([this] {
        if (--holds == 0) {
            seconds += time.Seconds() - heldSince;
        }
    });
}

double ScriptedWaits::Seconds() const {
    return seconds + (holds > 0 ? time.Seconds() - heldSince : 0);
}

} // namespace Platform
