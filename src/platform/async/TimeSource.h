#pragma once

#include "platform/async/DateTime.h"

#include <chrono>

namespace Platform {

/// Where the frame loop's clocks come from.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// Seconds since the start, time spent suspended included.
    virtual double Seconds() const = 0;
    virtual DateTime UtcNow() const = 0;

    /// Whether time stands still between frames, so that a frame may wait for background work at no cost.
    virtual bool IsVirtual() const = 0;
};

/// The machine's clocks.
class SystemTime final : public TimeSource {
public:
    SystemTime();

    double Seconds() const override;
    DateTime UtcNow() const override;
    bool IsVirtual() const override { return false; }

private:
    double start;
};

/// Clocks that move only when told to.
class VirtualTime final : public TimeSource {
public:
    explicit VirtualTime(DateTime utcNow) : utcAtZero(utcNow) {}

    void Advance(double elapsed) { seconds += elapsed; }

    /// Moves the wall clock alone.
    void SetUtcNow(DateTime utcNow) { utcAtZero = utcNow - TimeSpan::FromSeconds(seconds); }

    double Seconds() const override { return seconds; }
    DateTime UtcNow() const override { return utcAtZero + TimeSpan::FromSeconds(seconds); }
    bool IsVirtual() const override { return true; }

private:
    DateTime utcAtZero;
    double seconds = 0;
};

} // namespace Platform
