#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Bake {

/// A fault in an authored file. It reads "file:line: error: what is wrong".
class SourceError : public std::runtime_error {
public:
    /// `where` is "file" or "file:line".
    SourceError(const std::string& where, const std::string& message)
        : std::runtime_error(where + ": error: " + message) {}

    /// Several faults at once, each already in that form.
    explicit SourceError(const std::vector<std::string>& faults)
        : std::runtime_error(fmt::format("{}", fmt::join(faults, "\n"))) {}
};

} // namespace Bake
