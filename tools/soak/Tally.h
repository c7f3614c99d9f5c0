#pragma once

#include <map>
#include <string>

namespace Soak {

/// How often each thing happened in a run, so that a reader can tell what the run has shown.
using Tally = std::map<std::string, int>;

} // namespace Soak
