#pragma once

#include "platform/render/Window.h"
#include "platform/storage/Json.h"

namespace Bench {

using Platform::Json;

/// Runs one of the programs that lie beside this one, and gives the JSON that it prints. Throws when it fails.
/// A member "firstFrameAt", a reading of the wall clock as a text, comes back as "start": the time since the launch.
Json RunProgram(std::string_view name, std::vector<std::string> arguments);

/// Gives "start", "frame" (the median), "processor" and "worst" in milliseconds, and "peak" in megabytes.
Json RunBareLoop(const Platform::WindowOptions& window, int frames);

} // namespace Bench
