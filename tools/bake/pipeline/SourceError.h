#pragma once

#include <stdexcept>
#include <string>

namespace Bake {

/// A fault in an authored file. It reads "file:line: error: what is wrong".
class SourceError : public std::runtime_error {
public:
    /// `where` is "file" or "file:line".
    SourceError(const std::string& where, const std::string& message)
        : std::runtime_error(where + ": error: " + message) {}
};

} // namespace Bake
