#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/FileDescriptor.h"

#include <cstdint>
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

    /// Raise it whenever a change to the drawing of distance fields makes those of PrepareFields stale.
    static constexpr std::uint32_t FieldsVersion = 1;

    /// Throws when the bytes are not those of a font file. `fields` come from PrepareFields; a glyph that they lack, or
    /// every glyph when they are damaged or of another version, is rendered when it is first asked for.
    explicit Font(std::string bytes, std::string fields = {});
    /// The same, from a file seen in memory, of which only what is read comes into it.
    Font(std::unique_ptr<const FileMapping> bytes, std::string fields);
    ~Font();

    bool Has(char32_t codePoint) const;
    /// Replaces what `glyphs` held, in its own storage.
    void Shape(std::span<const char32_t> text, std::vector<ShapedGlyph>& glyphs) const;

    /// What the glyph's distance field covers around its origin, in ems. Empty for a glyph with no ink.
    Rect Box(unsigned glyph) const;
    Bitmap RenderDistanceField(unsigned glyph) const;
    /// The distance fields of the glyphs with ink that these code points are shaped into, each on its own, packed for
    /// the constructor.
    std::string PrepareFields(std::span<const char32_t> codePoints) const;

private:
    struct Native;
    struct Prepared;

    Bitmap DrawDistanceField(unsigned glyph) const;
    void Open(std::string_view file);
    void ReadFields();

    std::unique_ptr<Native> native;
};

} // namespace Platform
