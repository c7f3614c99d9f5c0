#pragma once

#include "driver/GameSession.h"

namespace Bench {

/// Runs the trials and prints each figure as it comes, beside the bare loop's and its target.
class Report {
public:
    /// The parts of the report, in their order.
    static const std::vector<std::string>& Parts();

    /// Starts from a copy of `savedGame`, or plays up to one when that is empty.
    Report(Platform::WindowOptions window, std::filesystem::path savedGame);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    void Print(const std::string& part);
    int Misses() const { return misses; }

private:
    void PrintFrames();
    void PrintHitches();
    void PrintStart();
    void PrintMemory();
    void PrintUndrawn();

    Platform::Json RunTrial(const std::string& name, const std::filesystem::path& data) const;
    /// A fresh copy of the saved game.
    std::filesystem::path CopySavedGame();

    void PrintRow(std::string_view figure, std::string_view game, std::string_view bare, std::string_view target,
                  bool met, std::string_view note = {});
    /// A figure that may be at most `limit` times the bare loop's.
    void PrintRatio(std::string_view figure, double game, double bare, std::string_view unit, double limit,
                    std::string_view note = {});

    Platform::WindowOptions window;
    std::filesystem::path scratch;
    std::filesystem::path savedGame;
    int misses = 0;
};

} // namespace Bench
