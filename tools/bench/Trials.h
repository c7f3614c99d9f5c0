#pragma once

#include "driver/GameSession.h"

/// The runs of the game that are measured. Each has a process and a copy of the saved game to itself, and answers in
/// JSON, with times in milliseconds and memory in megabytes.
namespace Bench::Trials {

using Driver::SessionOptions;
using Platform::Json;

inline constexpr int LongestFrame = 33;
/// Memory is compared after so many levels.
inline constexpr std::size_t EarlyLevel = 5;
inline constexpr std::size_t LateLevel = 50;

/// Plays from an empty data folder into the second case, which leaves the saved game that the others start from.
Json Prepare(const SessionOptions& options);

/// Starts the game, and then a level, in real time.
Json Start(const SessionOptions& options);

/// Draws the map, the market and the level that costs most, each in turns with the bare loop.
Json Frames(const SessionOptions& options);

/// Opens popups and plays in real time, and keeps the longest frames.
Json Hitches(const SessionOptions& options);

/// Plays fifty levels, drawing now and then.
Json Memory(const SessionOptions& options);

/// Lets the bot play the first case from an empty data folder, drawing nothing.
Json Undrawn(const SessionOptions& options);

} // namespace Bench::Trials
