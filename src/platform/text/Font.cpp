/*
 * Opens one font in both HarfBuzz and FreeType, to lay out text and to make distance fields of
 * glyphs. HarfBuzz gives glyph numbers, advances and boxes, and FreeType draws the outlines;
 * results are in ems, so they do not depend on a display size. Box sets the frame that
 * DrawDistanceField fills. PrepareFields writes such fields in the format that ReadFields takes in
 * when a font opens, and RenderDistanceField draws only those that were not prepared. Both
 * libraries read the font's bytes in place, so Native keeps them for the font's whole life.
 */
#include "platform/text/Font.h"

#include "platform/render/DrawList.h"
#include "platform/text/DistanceField.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <unordered_map>

namespace Platform {
namespace {

/// Outlines are rasterised this many times finer than the field that is made from them.
constexpr int Oversampling = 2;
/// FreeType counts in 64ths of a pixel.
constexpr FT_Pos Subpixels = 64;

/// Figures stand as tall as capitals, and each letter stays a glyph of its own so that it can appear on its own.
constexpr std::array<hb_feature_t, 2> Features{{
    {HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

// Owns a HarfBuzz object. These are counted by reference, so a handle may let go of a blob or face
// that a font still uses.
template <class T, auto Destroy>
using Handle = std::unique_ptr<T, decltype([](T* object) { Destroy(object); })>;

/// Prepared fields begin with the version and the count, then give each glyph's number, width and height, and end with
/// the alpha of every texel of every field, in that order. All numbers are little-endian.
struct FieldEntry {
    // The three members fill 8 bytes with no gaps, so an entry can be written and read as plain
    // memory.
    std::uint32_t glyph;
    std::uint16_t width;
    std::uint16_t height;
};

template <class T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Reads a value at `at` and moves past it, or gives nothing and leaves `at` alone when too few
// bytes are left. `at` must not lie beyond the end, or the subtraction would wrap. The bytes are
// copied because they need not be aligned for T.
template <class T>
std::optional<T> Take(std::string_view bytes, std::size_t& at) {
    if (bytes.size() - at < sizeof(T)) {
        return std::nullopt;
    }
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    at += sizeof(T);
    return value;
}

} // namespace

// Where a prepared glyph's alpha lies: `offset` counts bytes from the start of Native's `fields`.
struct Font::Prepared {
    int width;
    int height;
    std::size_t offset;
};

// Members are destroyed from the last to the first, and the order matters: the face has to go
// before the library that made it, and both before the bytes they read. Those are in `file` or in
// `mapped`, depending on the constructor.
struct Font::Native {
    std::string file;
    std::unique_ptr<const FileMapping> mapped;
    std::string fields;
    std::unordered_map<unsigned, Prepared> prepared;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> face{nullptr, FT_Done_Face};
    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> shaper{nullptr, hb_font_destroy};
    float unitsPerEm = 1;
};

Font::Font(std::string bytes, std::string fields) : native(std::make_unique<Native>()) {
    native->file = std::move(bytes);
    native->fields = std::move(fields);
    // Opened from the member, not the parameter, since the libraries keep pointing into these
    // bytes.
    Open(native->file);
}

Font::Font(std::unique_ptr<const FileMapping> bytes, std::string fields) : native(std::make_unique<Native>()) {
    native->mapped = std::move(bytes);
    native->fields = std::move(fields);
    Open(native->mapped->View());
}

void Font::Open(std::string_view file) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Init_FreeType(&library);
    // Handed over before the face is opened, so that the throw below still releases the library.
    native->library.reset(library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), std::ssize(file), 0, &face) != 0) {
        throw std::runtime_error("Cannot read the font");
    }
    native->face.reset(face);
    native->unitsPerEm = face->units_per_EM;
    // A width of 0 means the same as the height. Outlines thus load at the scale of the fine
    // pixels in DrawDistanceField.
    FT_Set_Pixel_Sizes(face, 0, TexelsPerEm * Oversampling);

    const Handle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    // A new HarfBuzz font measures in the face's own units, which is why Shape and Box divide by
    // unitsPerEm.
    native->shaper.reset(hb_font_create(tables.get()));
    ReadFields();
}

// Takes in the prepared fields, or none of them when the version differs or a field runs past the
// end. Glyphs without one are drawn on demand.
void Font::ReadFields() {
    static_assert(std::endian::native == std::endian::little);
    const std::string_view bytes = native->fields;
    std::size_t at = 0;
    const auto version = Take<std::uint32_t>(bytes, at);
    const auto count = Take<std::uint32_t>(bytes, at);
    if (version != FieldsVersion || !count || *count > bytes.size() / sizeof(FieldEntry)) {
        native->fields.clear();
        return;
    }
    // The alpha follows the last entry: with 2 glyphs it begins at 8 + 2 * 8 = 24.
    std::size_t offset = at + *count * sizeof(FieldEntry);
    for (std::uint32_t index = 0; index < *count; ++index) {
        const FieldEntry entry = Take<FieldEntry>(bytes, at).value();
        const std::size_t size = std::size_t{entry.width} * entry.height;
        // The minimum keeps the subtraction from wrapping when `offset` is already past the end.
        if (bytes.size() - std::min(offset, bytes.size()) < size) {
            native->prepared.clear();
            native->fields.clear();
            return;
        }
        native->prepared[entry.glyph] = {entry.width, entry.height, offset};
        offset += size;
    }
}

// Defaulted here because destroying `native` needs the full definition of Native.
Font::~Font() = default;

bool Font::Has(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(native->shaper.get(), codePoint, &glyph) != 0;
}

// Replaces what `glyphs` held. Each code point goes in with its index as its cluster, so a shaped
// glyph can be traced back to its place in `text`.
void Font::Shape(std::span<const char32_t> text, std::vector<ShapedGlyph>& glyphs) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned index = 0; index < text.size(); ++index) {
        hb_buffer_add(buffer.get(), text[index], index);
    }
    // Set outright, so that the machine's locale cannot change the glyphs.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in only what is still unset, here the script, so it has to follow the language and
    // direction.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(native->shaper.get(), buffer.get(), Features.data(), Features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    glyphs.clear();
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& at = positions[index];
        // After shaping, `codepoint` holds the glyph's number, no longer a character. An advance
        // of 500 at 1000 units per em becomes 0.5.
        glyphs.push_back({infos[index].codepoint, static_cast<int>(infos[index].cluster),
                          static_cast<float>(at.x_advance) / native->unitsPerEm,
                          Vec2(at.x_offset, at.y_offset) / native->unitsPerEm});
    }
}

// The glyph's frame in ems, with y upwards, or an empty one when it has no ink, like a space. The
// frame is widened to whole texels and then by Reach, so that the distances have room to fade out
// around the outline.
Rect Font::Box(unsigned glyph) const {
    hb_glyph_extents_t ink{};
    if (hb_font_get_glyph_extents(native->shaper.get(), glyph, &ink) == 0 || ink.width == 0) {
        return {};
    }
    constexpr float Em = TexelsPerEm;
    constexpr float Margin = DistanceEdge::Reach;
    const float scale = Em / native->unitsPerEm;
    // HarfBuzz measures height downwards from the top, as a negative number, so adding it to
    // y_bearing gives the bottom. An ink from 2.3 to 7.6 texels gets a frame from 2 - Reach to 8 +
    // Reach.
    const Vec2 low = (glm::floor(Vec2(ink.x_bearing, ink.y_bearing + ink.height) * scale) - Margin) / Em;
    const Vec2 high = (glm::ceil(Vec2(ink.x_bearing + ink.width, ink.y_bearing) * scale) + Margin) / Em;
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Bitmap Font::RenderDistanceField(unsigned glyph) const {
    const auto found = native->prepared.find(glyph);
    if (found == native->prepared.end()) {
        return DrawDistanceField(glyph);
    }
    const Prepared& field = found->second;
    Bitmap bitmap(field.width, field.height);
    const auto* alpha = reinterpret_cast<const std::uint8_t*>(native->fields.data() + field.offset);
    for (Pixel& pixel : bitmap.Pixels()) {
        pixel.a = *alpha++;
    }
    return bitmap;
}

std::string Font::PrepareFields(std::span<const char32_t> codePoints) const {
    // Sorted by glyph, so the entries and the alpha below come out in the same order, which is all
    // that matches one to the other.
    std::map<unsigned, Bitmap> fields;
    std::vector<ShapedGlyph> glyphs;
    for (const char32_t codePoint : codePoints) {
        if (!Has(codePoint)) {
            // Shaping a character that the font lacks would give the glyph for missing ones.
            continue;
        }
        Shape(std::span(&codePoint, 1), glyphs);
        for (const ShapedGlyph& shaped : glyphs) {
            // Characters can share a glyph, which is drawn once. One without ink has no field.
            if (!fields.contains(shaped.glyph) && Box(shaped.glyph).width > 0) {
                fields.emplace(shaped.glyph, DrawDistanceField(shaped.glyph));
            }
        }
    }
    std::string bytes;
    Append(bytes, FieldsVersion);
    Append(bytes, static_cast<std::uint32_t>(fields.size()));
    for (const auto& [glyph, field] : fields) {
        Append(bytes, FieldEntry{glyph, static_cast<std::uint16_t>(field.Width()),
                                 static_cast<std::uint16_t>(field.Height())});
    }
    for (const Bitmap& field : fields | std::views::values) {
        for (const Pixel& pixel : field.Pixels()) {
            bytes.push_back(static_cast<char>(pixel.a));
        }
    }
    return bytes;
}

// Needs a glyph with ink: an empty box would give a width of 0, by which MakeDistanceField
// divides.
Bitmap Font::DrawDistanceField(unsigned glyph) const {
    const Rect box = Box(glyph);
    const auto pixels = [](float ems) { return static_cast<int>(ems * TexelsPerEm * Oversampling); };
    const int width = pixels(box.width);
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * pixels(box.height));

    // Hinting would move the outline away from the box that HarfBuzz measured, and an embedded
    // bitmap has no outline to draw. If loading fails, the coverage stays zero and the field is
    // all outside.
    if (FT_Load_Glyph(native->face.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        FT_Outline& outline = native->face->glyph->outline;
        // Moves the frame's lower left corner to the origin, in 64ths of a pixel: a left edge at
        // -3 texels is -6 fine pixels, so the outline shifts right by 384.
        FT_Outline_Translate(&outline, -pixels(box.x) * Subpixels, -pixels(box.y) * Subpixels);
        // A positive pitch puts the top row first, and one equal to the width leaves no gaps
        // between rows, as MakeDistanceField expects. FreeType does not clear the target, so
        // `coverage` has to start at zero.
        const FT_Bitmap target{.rows = static_cast<unsigned>(pixels(box.height)),
                               .width = static_cast<unsigned>(width),
                               .pitch = width,
                               .buffer = coverage.data(),
                               .num_grays = 256,
                               .pixel_mode = FT_PIXEL_MODE_GRAY};
        FT_Outline_Get_Bitmap(native->library.get(), &outline, &target);
    }
    return MakeDistanceField(coverage, width, Oversampling);
}

} // namespace Platform
