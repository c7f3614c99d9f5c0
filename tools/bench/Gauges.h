#pragma once

#include <ctime>
#include <fstream>
#include <string>
#include <string_view>

/// The instruments that the game and the bare loop are both read with.
namespace Bench::Gauges {

inline double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

/// The same in every process, so that one can time another's start.
inline double WallMilliseconds() {
    return Milliseconds(CLOCK_MONOTONIC);
}

/// Of all this process's threads, the graphics driver's among them.
inline double ProcessorMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

inline double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::stod(line.substr(field.size())) / 1024;
        }
    }
    return 0;
}

inline double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

inline double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

} // namespace Bench::Gauges
