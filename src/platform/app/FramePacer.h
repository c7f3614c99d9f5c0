#pragma once

#include <chrono>

namespace Platform {

class FrameLoop;

/// Keeps the drawn frames to a timetable of 60 a second, because a display may be faster or only claim to pace them.
/// One that does pace them leaves nothing to wait for, and a late frame is not made up.
class FramePacer {
public:
    /// Returns when the next drawn frame is due. Until then, a loop that is hurried runs undrawn ones, and for at least
    /// three times as long as the caller took over the last drawn frame, up to a tenth of a second.
    void AwaitFrame(FrameLoop& loop);

private:
    std::chrono::steady_clock::time_point due = std::chrono::steady_clock::now();
    /// When the drawn frame began that the caller has made since.
    std::chrono::steady_clock::time_point returned = due;
};

} // namespace Platform
