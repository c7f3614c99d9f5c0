/*
 * Packs distance fields into pages, shelf by shelf, and remembers where each glyph went. Find
 * renders on a miss, and Place copies the field in and moves the cursor. Glyphs are keyed by the
 * font's address, so a font must stay where it is while the atlas knows it.
 */
#include "platform/text/GlyphAtlas.h"

#include "platform/text/Font.h"

namespace Platform {
namespace {

constexpr int PageSize = 1024;

} // namespace

const Sprite& GlyphAtlas::Find(const Font& font, unsigned glyph) {
    auto found = glyphs.find({&font, glyph});
    // The lookup comes first because try_emplace has its arguments worked out, here rendering and
    // placing the glyph, even for a known key.
    if (found == glyphs.end()) {
        found = glyphs.try_emplace({&font, glyph}, "", Place(font.RenderDistanceField(glyph))).first;
    }
    return found->second;
}

SpriteFrame GlyphAtlas::Place(const Bitmap& field) {
    // A field 40 wide at x 1000 would reach 1040, so it starts a new shelf. This changes y, so it
    // precedes the page check.
    if (cursor.x + field.Width() > PageSize) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (!page || cursor.y + field.Height() > PageSize) {
        page = std::make_shared<AlphaTexture>(PageSize, PageSize);
        cursor = {0, 0};
        shelfHeight = 0;
    }

    const std::span<std::uint8_t> alpha = page->EditAlpha();
    for (int row = 0; row < field.Height(); ++row) {
        for (int column = 0; column < field.Width(); ++column) {
            alpha[static_cast<std::size_t>(cursor.y + row) * PageSize + cursor.x + column] = field.At(column, row).a;
        }
    }
    const Vec2 corner(cursor);
    const Vec2 size(field.Width(), field.Height());
    cursor.x += field.Width();
    shelfHeight = std::max(shelfHeight, field.Height());
    return {.texture = page, .region = {corner.x, corner.y, size.x, size.y}, .size = size};
}

} // namespace Platform
