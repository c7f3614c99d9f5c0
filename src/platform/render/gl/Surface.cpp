/*
 * Makes RGBA8 textures with one level and wraps them in framebuffers that can be drawn into and
 * read back; what each function works on is left bound.
 */
#include "platform/render/gl/Surface.h"

namespace Platform {

GlTexture MakeTexture(glm::ivec2 size) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Surface::Surface(glm::ivec2 size) : size(size), texture(MakeTexture(size)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    // glClear obeys the scissor test, so a rectangle left over from earlier drawing would leave
    // the rest of the new texture undefined.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap Surface::Read() const {
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

} // namespace Platform
