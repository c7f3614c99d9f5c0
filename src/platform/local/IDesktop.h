#pragma once

#include <string>

namespace Platform {

/// What the stand-ins can ask of a real desktop. A run without a window has none, and then nothing leaves the process.
class IDesktop {
public:
    virtual ~IDesktop() = default;

    /// Each tells whether it worked.
    virtual bool CopyToClipboard(const std::string& text) = 0;
    virtual bool OpenAddress(const std::string& address) = 0;

    virtual void RequestAttention() = 0;
};

} // namespace Platform
