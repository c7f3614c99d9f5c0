#pragma once

#include <chrono>

namespace Platform {

class FrameLoop;

/// Keeps the drawn frames to a timetable of 60 a second, because a display may be faster or only claim to pace them.
/// One that does pace them leaves nothing to wait for, and a late frame is not made up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Where the pacer reads the time and waits for it: the machine's steady clock, unless its owner brings another.
    /// It is not the frame loop's time source, which cannot be waited for, and may stand still between frames.
    class Timing {
    public:
        virtual ~Timing() = default;

        virtual Clock::time_point Now() const = 0;
        virtual void SleepUntil(Clock::time_point time) const = 0;
    };

    FramePacer();
    /// On another clock, which must outlive the pacer.
    explicit FramePacer(const Timing& timing);
    FramePacer(const Timing&& timing) = delete;

    /// Returns when the next drawn frame is due. Until then, a loop that is hurried runs undrawn ones, and for at least
    /// three times as long as the caller took over the last drawn frame, up to a tenth of a second.
    void AwaitFrame(FrameLoop& loop);

private:
    const Timing* timing;
    Clock::time_point due;
    /// When the drawn frame began that the caller has made since.
    Clock::time_point returned;
};

} // namespace Platform
