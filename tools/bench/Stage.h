#pragma once

#include "driver/Condition.h"
#include "driver/Levels.h"
#include "platform/app/FramePacer.h"

namespace Bench {

using namespace Platform;

/// One frame as the player gets it: run, drawn, and finished by the graphics driver.
struct FrameCost {
    double milliseconds = 0;
    double processorMilliseconds = 0;
    std::int64_t allocations = 0;
    int drawCalls = 0;
};

/// The game in a window without a display, and the ways to the screens that are measured.
class Stage {
public:
    enum class Pace {
        /// As fast as it goes, on the driver's virtual clock, drawing every `drawEvery`th frame.
        Virtual,
        /// On the machine's clock, paced and drawn as on the desktop.
        Real,
    };

    Stage(Driver::SessionOptions options, Pace pace);

    Driver::GameSession& Game() { return game; }

    /// The last level of each kind in each episode: those that ask for the most.
    std::vector<Driver::Levels::Choice> Levels();

    /// Leaves whatever is going on for the map, with nothing over it.
    void GoHome();
    /// Starts a level and passes what comes before the search.
    void Enter(const Driver::Levels::Choice& level);
    void Open(const std::string& popup);
    void ClosePopups();
    void Play(const Driver::Condition& goal);

    /// Zero draws nothing.
    int drawEvery = 0;
    /// Called after each frame that was drawn.
    std::function<void(const FrameCost&)> onDrawn;

private:
    /// The machine's clock, with the date that the options ask for.
    class RealTime final : public TimeSource {
    public:
        explicit RealTime(DateTime start) : start(start) {}

        double Seconds() const override { return clock.Seconds(); }
        DateTime UtcNow() const override { return start + TimeSpan::FromSeconds(Seconds()); }
        bool IsVirtual() const override { return false; }

    private:
        SystemTime clock;
        DateTime start;
    };

    Driver::SessionOptions Directed(Driver::SessionOptions options, Pace pace);
    void RunVirtualFrame(Engine& engine);
    void DrawFrame(Engine& engine);

    RealTime time;
    FramePacer pacer;
    Driver::GameSession game;
};

} // namespace Bench
