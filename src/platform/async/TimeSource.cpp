#include "platform/async/TimeSource.h"

#include <ctime>

namespace Platform {
namespace {

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace

// Unlike the steady clock, the boot clock goes on while the machine sleeps.
SystemTime::SystemTime() : start(Read(CLOCK_BOOTTIME)) {}

double SystemTime::Seconds() const {
    return Read(CLOCK_BOOTTIME) - start;
}

DateTime SystemTime::UtcNow() const {
    return DateTime::UnixEpoch() + TimeSpan::FromSeconds(Read(CLOCK_REALTIME));
}

} // namespace Platform
