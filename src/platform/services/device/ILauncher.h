#pragma once

#include "platform/async/Ambient.h"

#include <string>

namespace Platform {

/// Leaves the game for another application. Reach it with ILauncher::Get(). Nothing here reports a failure.
class ILauncher : public Ambient<ILauncher> {
public:
    virtual ~ILauncher() = default;

    /// Opens a web page, a mail to someone or a store page. An address of any other kind is refused.
    virtual void OpenAddress(const std::string& address) = 0;

    /// Opens the system's settings for this application.
    virtual void OpenApplicationSettings() = 0;
};

} // namespace Platform
