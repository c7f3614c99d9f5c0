/*
 * Moves a finished frame from the window's corner to its middle by way of an offscreen copy, since
 * a blit within one framebuffer is undefined where source and destination overlap.
 */
#include "platform/render/gl/Letterbox.h"

namespace Platform {
namespace {

constexpr double NarrowestShape = 4.0 / 3;
constexpr double WidestShape = 2.5;

void Copy(GLuint from, GLuint to, glm::ivec2 size, glm::ivec2 at) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, at.x, at.y, at.x + size.x, at.y + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

glm::ivec2 Letterbox::Fit(glm::ivec2 window) {
    // A window of 3000 by 1000 gives 2500 by 1000, and one of 1000 by 1000 gives 1000 by 750.
    return glm::min(window, glm::ivec2(std::ceil(window.y * WidestShape), std::ceil(window.x / NarrowestShape)));
}

void Letterbox::Center(glm::ivec2 screen, glm::ivec2 window) {
    if (screen == window) {
        copy.reset();
        return;
    }
    if (!copy || copy->Size() != screen) {
        copy.emplace(screen);
    }
    // The scissor would cut both the blits and the clear.
    glDisable(GL_SCISSOR_TEST);
    Copy(0, copy->FramebufferName(), screen, {0, 0});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Copy(copy->FramebufferName(), 0, screen, (window - screen) / 2);
}

} // namespace Platform
