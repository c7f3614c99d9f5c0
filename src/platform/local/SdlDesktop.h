#pragma once

#include "platform/local/IDesktop.h"

struct SDL_Window;

namespace Platform {

/// The desktop that `window` is on.
class SdlDesktop final : public IDesktop {
public:
    explicit SdlDesktop(SDL_Window& window) : window(window) {}

    bool CopyToClipboard(const std::string& text) override;
    bool OpenAddress(const std::string& address) override;
    void RequestAttention() override;

private:
    SDL_Window& window;
};

} // namespace Platform
