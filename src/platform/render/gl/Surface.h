#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/gl/GlObject.h"

#include <glm/vec2.hpp>

namespace Platform {

/// A filtered texture without mipmaps, left bound. Its pixels are undefined.
GlTexture MakeTexture(glm::ivec2 size);

/// A texture on the graphics device that can be drawn into.
class Surface {
public:
    explicit Surface(glm::ivec2 size);

    glm::ivec2 Size() const { return size; }
    GLuint TextureName() const { return texture.Name(); }
    GLuint FramebufferName() const { return framebuffer.Name(); }
    Bitmap Read() const;

private:
    glm::ivec2 size;
    GlTexture texture;
    GlFramebuffer framebuffer;
};

} // namespace Platform
