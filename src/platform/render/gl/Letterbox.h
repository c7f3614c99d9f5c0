#pragma once

#include "platform/render/gl/Surface.h"

#include <optional>

namespace Platform {

/// Puts black bars around the screen in a window that is narrower or wider than any that the screens are laid out for.
class Letterbox {
public:
    /// The size of the screen in such a window.
    static glm::ivec2 Fit(glm::ivec2 window);

    /// Moves a frame that was drawn in the window's bottom left corner to its middle. Costs nothing when it fills it.
    void Center(glm::ivec2 screen, glm::ivec2 window);

private:
    std::optional<Surface> copy;
};

} // namespace Platform
