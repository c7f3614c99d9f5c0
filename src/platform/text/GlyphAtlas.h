#pragma once

#include "platform/render/AlphaTexture.h"
#include "platform/render/Sprite.h"

#include <map>

namespace Platform {

class Font;

/// The distance fields of the glyphs drawn so far. One field serves every size, outline and shadow.
class GlyphAtlas {
public:
    /// Renders the glyph the first time it is asked for. It must have ink.
    const Sprite& Find(const Font& font, unsigned glyph);

private:
    SpriteFrame Place(const Bitmap& field);

    std::map<std::pair<const Font*, unsigned>, Sprite> glyphs;
    std::shared_ptr<AlphaTexture> page;
    glm::ivec2 cursor{0, 0};
    int shelfHeight = 0;
};

} // namespace Platform
