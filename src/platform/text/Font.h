#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Bitmap.h"

#include <memory>
#include <span>
#include <vector>

namespace Platform {

/// A glyph as shaping chose and placed it. Lengths are in ems.
struct ShapedGlyph {
    unsigned glyph = 0;
    /// The index of its first code point.
    int character = 0;
    float advance = 0;
    Vec2 offset;
};

/// One face of a typeface: it turns code points into glyphs, and glyphs into fields of distances to their outlines.
class Font {
public:
    /// The size of an em in a distance field.
    static constexpr int TexelsPerEm = 64;

    /// Throws when the bytes are not those of a font file.
    explicit Font(std::string bytes);
    ~Font();

    bool Has(char32_t codePoint) const;
    /// Replaces what `glyphs` held, in its own storage.
    void Shape(std::span<const char32_t> text, std::vector<ShapedGlyph>& glyphs) const;

    /// What the glyph's distance field covers around its origin, in ems. Empty for a glyph with no ink.
    Rect Box(unsigned glyph) const;
    Bitmap RenderDistanceField(unsigned glyph) const;

private:
    struct Native;

    std::unique_ptr<Native> native;
};

} // namespace Platform
