/*
 * Points standard error at /dev/null and later restores it from a duplicate, holding the log's
 * lock until after the restoration.
 */
#include "platform/storage/QuietErrors.h"

#include "platform/async/Log.h"

#include <fcntl.h>
#include <unistd.h>

namespace Platform {

QuietErrors::QuietErrors() : logHeld(Log::HoldBack()), kept(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietErrors::~QuietErrors() {
    dup2(kept, STDERR_FILENO);
    close(kept);
}

} // namespace Platform
