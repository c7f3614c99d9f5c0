/*
 * Measures the game in child processes and prints a table with a row for each figure. Print picks
 * a part by name, and the part runs its trials in nyra-bench, and the bare loop where it needs one
 * to compare with. Figures that have a target go to PrintRow, directly or through PrintRatio, and
 * PrintRow counts the misses. Trials that need a saved game get a fresh copy inside a scratch
 * folder, which the constructor makes and the destructor removes.
 */
#include "bench/Report.h"

#include "bench/Process.h"
#include "bench/Statistics.h"
#include "bench/Trials.h"

#include <unistd.h>

namespace Bench {

namespace fs = std::filesystem;

namespace {

// The ratios are the most that a figure may be as a multiple of the bare loop's. `UndrawnSpeed` is
// a minimum, and `GrowthPercent` bounds a change in both directions.
constexpr double FrameRatio = 2;
constexpr int MostDrawCalls = 25;
constexpr double StartRatio = 3;
constexpr double PictureRatio = 1;
constexpr double MemoryRatio = 2.5;
constexpr double GrowthPercent = 5;
constexpr double UndrawnSpeed = 100;

constexpr int Starts = 7;
constexpr int BareFrames = 600;

constexpr std::string_view RowFormat = "{:<32}{:>11}{:>11}   {:<22}{:<8}{}\n";

auto Member(const char* name) {
    return [name](const Json& run) { return run.at(name).get<double>(); };
}

} // namespace

const std::vector<std::string>& Report::Parts() {
    static const std::vector<std::string> parts{"frames", "hitches", "start", "memory", "undrawn"};
    return parts;
}

Report::Report(Platform::WindowOptions window, fs::path savedGame)
    : window(std::move(window)), scratch(fs::temp_directory_path() / fmt::format("nyra-bench-{}", getpid())),
      savedGame(std::move(savedGame)) {
    fs::create_directory(scratch);
    // `this->window` is needed because the plain name is the parameter, which has been moved from.
    fmt::print(RowFormat, fmt::format("At {}x{}", this->window.width, this->window.height), "game", "bare loop",
               "target", "", "");
}

Report::~Report() {
    // A destructor must not throw, so a failed removal is dropped through the error code.
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}

void Report::Print(const std::string& part) {
    // The place of `part` in Parts() picks the printer, so both lists must keep the same order. An
    // unknown part gives the index 5, on which `at` throws.
    constexpr std::array Printers{&Report::PrintFrames, &Report::PrintHitches, &Report::PrintStart,
                                  &Report::PrintMemory, &Report::PrintUndrawn};
    (this->*Printers.at(std::ranges::find(Parts(), part) - Parts().begin()))();
}

void Report::PrintFrames() {
    const Json run = RunTrial("frames", CopySavedGame());
    const std::array<std::pair<std::string, Json>, 3> screens{
        {{"busiest level", run["level"]}, {"map", run["map"]}, {"market", run["market"]}}};
    for (const auto& [name, screen] : screens) {
        PrintRatio("Frame, " + name, screen["frame"], screen["bareFrame"], "ms", FrameRatio,
                   fmt::format("processor time {:.1f} and {:.1f} ms; {} draw calls", screen["processor"].get<double>(),
                               screen["bareProcessor"].get<double>(), screen["drawCalls"].get<int>()));
    }
    PrintRow("Draw calls, most in a level", run["drawCalls"].dump(), run["level"]["bareDrawCalls"].dump(),
             fmt::format("at most {}", MostDrawCalls), run["drawCalls"] <= MostDrawCalls,
             "the busiest level is " + run["busiest"].get<std::string>());
    for (const auto& [name, screen] : screens) {
        const int allocations = screen["allocations"];
        PrintRow("Idle allocations, " + name, std::to_string(allocations), "", "none", allocations == 0,
                 fmt::format("{} of {} frames allocate", screen["allocating"].dump(), screen["frames"].dump()));
    }
}

void Report::PrintHitches() {
    const Json run = RunTrial("hitches", CopySavedGame());
    const double bare = RunBareLoop(window, BareFrames)["worst"];
    for (const auto& [name, hitch] :
         {std::pair("in play", run["playing"]), std::pair("popup opening", run["opening"])}) {
        // The verdict goes by the count of late frames, not by the rounded time in the row.
        PrintRow(fmt::format("Worst frame, {}", name), fmt::format("{:.1f} ms", hitch["worst"].get<double>()),
                 fmt::format("{:.1f} ms", bare), fmt::format("at most {} ms", Trials::LongestFrame), hitch["late"] == 0,
                 fmt::format("in {}; {} of {} frames are over", hitch["where"].get<std::string>(), hitch["late"].dump(),
                             hitch["frames"].dump()));
    }
}

void Report::PrintStart() {
    std::vector<Json> game;
    std::vector<Json> bare;
    // The fresh copy keeps what one start saves from reaching the next. The bare loop and the game
    // take turns, so a slow spell of the machine can fall on both.
    for (int start = 0; start < Starts; ++start) {
        const fs::path data = CopySavedGame();
        bare.push_back(RunBareLoop(window, 1));
        game.push_back(RunTrial("start", data));
    }
    const double firstFrame = Median(bare, Member("start"));
    // The target leaves aside the animations and pauses that the rules make the start sit through.
    const auto aside = [](const Json& run) { return run.at("start").get<double>() - run.at("scripted").get<double>(); };
    const double whole = Median(game, Member("start"));
    // This row has no target. It goes around PrintRow and so cannot count as a miss.
    fmt::print(RowFormat, "Start to the home screen, whole", fmt::format("{:.0f} ms", whole),
               fmt::format("{:.0f} ms", firstFrame), fmt::format("{:.2f}x", whole / firstFrame), "",
               fmt::format("{:.0f} ms of it in scripted waits", Median(game, Member("scripted"))));
    // The waits are subtracted run by run, before the median. Starts of 900, 1000 and 1100 with
    // waits of 100, 500 and 400 give 700, where the difference of the two medians would be 600.
    PrintRatio("Start, scripted waits aside", Median(game, aside), firstFrame, "ms", StartRatio);
    PrintRatio("Play to the picture", Median(game, Member("picture")), firstFrame, "ms", PictureRatio);
}

void Report::PrintMemory() {
    const Json run = RunTrial("memory", CopySavedGame());
    PrintRatio("Peak memory", run["peak"], RunBareLoop(window, BareFrames)["peak"], "MB", MemoryRatio);
    // Levels count from 1 and the list from 0.
    const double early = run["resident"].at(Trials::EarlyLevel - 1);
    const double late = run["resident"].at(Trials::LateLevel - 1);
    // From 200 to 209 MB is a growth of 4.5%, which is met. A fall of more than 5% misses as well,
    // since the size of the change is what is compared.
    const double growth = (late / early - 1) * 100;
    PrintRow(fmt::format("Memory, level {} to {}", Trials::EarlyLevel, Trials::LateLevel),
             fmt::format("{:+.1f}%", growth), "", fmt::format("within {}%", GrowthPercent),
             std::abs(growth) <= GrowthPercent, fmt::format("from {:.0f} to {:.0f} MB", early, late));
}

void Report::PrintUndrawn() {
    // Nothing here creates this folder, so the trial starts without a saved game.
    const Json run = RunTrial("undrawn", scratch / "empty");
    const double speed = run["speed"];
    PrintRow("Undrawn, times real time", fmt::format("{:.0f}", speed), "", fmt::format("at least {}", UndrawnSpeed),
             speed >= UndrawnSpeed, fmt::format("over {:.0f} s of play", run["played"].get<double>()));
}

Json Report::RunTrial(const std::string& name, const fs::path& data) const {
    return RunProgram("nyra-bench",
                      {"--trial", name, "--data", data, "--size", fmt::format("{}x{}", window.width, window.height)});
}

fs::path Report::CopySavedGame() {
    // Without a given save, the first call plays up to one and keeps its path, so later calls just
    // copy it.
    if (savedGame.empty()) {
        savedGame = scratch / "saved";
        RunTrial("prepare", savedGame);
    }
    fs::path copy = scratch / "copy";
    // The copy has a fixed place, so each call destroys the one before. Without the removal,
    // fs::copy would fail on the files already there.
    fs::remove_all(copy);
    fs::copy(savedGame, copy, fs::copy_options::recursive);
    // Or the game's first save would wait for the copy to reach the disk.
    sync();
    return copy;
}

void Report::PrintRow(std::string_view figure, std::string_view game, std::string_view bare, std::string_view target,
                      bool met, std::string_view note) {
    misses += met ? 0 : 1;
    fmt::print(RowFormat, figure, game, bare, target, met ? "met" : "MISSED", note);
    // The row shows at once, even through a pipe, while the next trial runs.
    std::fflush(stdout);
}

void Report::PrintRatio(std::string_view figure, double game, double bare, std::string_view unit, double limit,
                        std::string_view note) {
    // The bare figure sets the decimals of both: 3.2 against 1.75 prints "3.20 ms" and "1.75 ms",
    // while from 10 on there are none. The verdict uses the unrounded values: with a limit of 2,
    // 3.2 is met because it is at most 3.5.
    const auto format = [&](double value) { return fmt::format("{:.{}f} {}", value, bare < 10 ? 2 : 0, unit); };
    PrintRow(figure, format(game), format(bare), fmt::format("{:.2f}x, at most {}x", game / bare, limit),
             game <= limit * bare, note);
}

} // namespace Bench
