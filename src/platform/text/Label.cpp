/*
 * Lays out a styled text lazily and draws it as up to three layers of quads: shadow, outline and
 * faces. Setters that change the text or style drop the cache, and Layout rebuilds the glyphs when
 * they are next asked for or when the node's rectangle has changed. Emit and both of its helpers
 * read that same layout. The limit on visible characters is applied only while drawing, so
 * revealing a text bit by bit costs no new layout.
 */
#include "platform/text/Label.h"

#include "platform/assets/AssetFields.h"
#include "platform/scene/Fields.h"
#include "platform/text/Fonts.h"
#include "platform/text/RichText.h"
#include "platform/text/Utf8.h"

namespace Platform {
namespace {

// In the same order as the corners that Paragraph::PlaceItem fills in: low, upper left, high,
// lower right. Changing one order without the other would twist the images.
constexpr std::array<Vec2, 4> CornerFractions{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

/// How far a distance field's level changes over one em.
constexpr float LevelsPerEm = 0.5F * Font::TexelsPerEm / DistanceEdge::Reach;
/// Leaves an outline room to fade before the field ends.
constexpr float LowestLevel = 0.08F;

void AddGlyph(DrawList& list, const PlacedGlyph& glyph, Color color, Vec2 offset, std::optional<DistanceEdge> edge) {
    // Find needs a glyph with ink, which holds because PlaceItem drops those whose box is empty.
    const Sprite& sprite = glyph.sprite ? *glyph.sprite : Fonts::Get().Atlas().Find(*glyph.font, glyph.glyph);
    if (!sprite.IsLoaded()) {
        return;
    }
    std::array<Vertex, 4> corners;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        corners[index] = {Vec3(glyph.corners[index] + offset, 0), sprite.Uv(CornerFractions[index]), color};
    }
    list.AddQuads(sprite.GetTexture(), corners, edge);
}

} // namespace

NYRA_COMPONENT(Label)

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", text);
    fields.Optional("font", style.font);
    fields.Optional("size", style.size);
    fields.Optional("minSize", style.minSize);
    fields.Optional("bold", style.bold);
    fields.Optional("italic", style.italic);
    fields.Optional("uppercase", style.uppercase);
    fields.Optional("wrap", style.wrap);
    fields.Optional("richText", style.richText);
    fields.Optional("ellipsis", style.ellipsis);
    fields.Optional("align", style.align);
    fields.Optional("verticalAlign", style.verticalAlign);
    fields.Optional("lineSpacing", style.lineSpacing);
    fields.Optional("letterSpacing", style.letterSpacing);
    fields.Optional("sprites", sprites);
    fields.Optional("outline", outline);
    fields.Optional("outlineColor", outlineColor);
    fields.Optional("shadow", shadow);
    fields.Optional("shadowSoftness", shadowSoftness);
    fields.Optional("shadowColor", shadowColor);
    fields.State(maxVisibleCharacters);
}

void Label::SetText(std::string value) {
    if (value != text) {
        text = std::move(value);
        Invalidate();
    }
}

std::string Label::PlainText() const {
    std::string plain;
    // Parsing again gives the text as it is shown, so an uppercase style is reflected here too.
    // Line breaks stay, and sprites leave no trace.
    for (const StyledCharacter& character : ParseRichText(text, style, sprites)) {
        if (!character.sprite) {
            Utf8::Append(plain, character.codePoint);
        }
    }
    return plain;
}

void Label::SetStyle(const TextStyle& value) {
    if (value != style) {
        style = value;
        Invalidate();
    }
}

void Label::SetWarp(Warp value) {
    warp = std::move(value);
    // Only the layout is dropped. The preferred sizes are measured without the warp and remain
    // right.
    cache.isLaidOut = false;
}

int Label::CharacterCount() const {
    // Sprites and line breaks count too, which matches the indices that the glyphs carry and the
    // visible limit is compared with.
    return static_cast<int>(ParseRichText(text, style, sprites).size());
}

const TextLayout& Label::Layout() const {
    const Rect& rect = GetNode().LocalRect();
    // The rectangle is compared here because a node can be resized without Invalidate being
    // called.
    if (!cache.isLaidOut || cache.layoutRect != rect) {
        cache.isLaidOut = true;
        cache.layoutRect = rect;
        placed.Refit(text, style, sprites, rect);
        // The warp runs once, right after Refit has set the glyphs anew, so its movements do not
        // add up from call to call.
        if (warp) {
            warp(placed.glyphs);
        }
    }
    return placed;
}

float Label::PreferredWidth() const {
    if (!cache.preferredWidth) {
        // An infinite width leaves no reason to wrap, so this is the width of the text with only
        // its own line breaks.
        cache.preferredWidth = TextLayout::Measure(text, style, sprites, std::numeric_limits<float>::infinity()).x;
    }
    return *cache.preferredWidth;
}

float Label::PreferredHeight(float width) const {
    // Only the last width is remembered. The x of the cached size is the width asked for, not the
    // width that the text came to.
    if (!cache.wrappedSize || cache.wrappedSize->x != width) {
        cache.wrappedSize = Vec2(width, TextLayout::Measure(text, style, sprites, width).y);
    }
    return cache.wrappedSize->y;
}

void Label::Emit(DrawList& list, Color shade) {
    const TextLayout& layout = Layout();
    const Rect reach = layout.bounds.Union(GetNode().LocalRect());
    // The area tested is larger than the text by one font size each way, half of it on each side,
    // to leave room for glyphs, outline and shadow that reach past the bounds.
    if (layout.glyphs.empty() || !list.IsVisible(Rect::FromCenter(reach.Center(), reach.Size() + layout.fontSize))) {
        return;
    }
    // The layers show through one another as the text fades, so the lower ones fade sooner.
    const float opacity = shade.a * shade.a * list.Alpha();
    // Lower layers come first. With shade.a at 0.5 and a list alpha of 1, these get a factor of
    // 0.25 while the faces keep 0.5. A zero offset means no shadow, whatever its softness.
    if (shadow != Vec2()) {
        EmitBackdrop(list, shadowColor.WithAlpha(shadowColor.a * opacity), shadow, shadowSoftness);
    }
    if (outline > 0) {
        EmitBackdrop(list, outlineColor.WithAlpha(outlineColor.a * opacity), {}, 0);
    }
    EmitFaces(list, shade);
}

void Label::Invalidate() {
    cache = {};
    GetNode().TouchLayout();
}

void Label::EmitBackdrop(DrawList& list, Color color, Vec2 offset, float softness) const {
    const TextLayout& layout = Layout();
    const float levelsPerUnit = LevelsPerEm / style.size;
    // A lower level lies further out from the letter, so the outline's width is subtracted. The
    // shadow passes through here too and so is as wide as the outlined letter.
    const float level = std::max(DistanceEdge().level - outline * levelsPerUnit, LowestLevel);
    const DistanceEdge edge{level, 2 * std::min(softness * levelsPerUnit, level)};
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.character < maxVisibleCharacters && !glyph.sprite) {
            // The offset is given at the style's size, so it shrinks with the text: 4 units at
            // size 40 become 2 when the layout settled on 20.
            AddGlyph(list, glyph, color, offset * layout.fontSize / style.size, edge);
        }
    }
}

void Label::EmitFaces(DrawList& list, Color shade) const {
    for (const PlacedGlyph& glyph : Layout().glyphs) {
        if (glyph.character >= maxVisibleCharacters) {
            continue;
        }
        if (glyph.sprite) {
            // A sprite keeps its own colors and takes only the fade from the shade. It has no
            // distance field, hence no edge.
            AddGlyph(list, glyph, Color::White().WithAlpha(shade.a), {}, std::nullopt);
        } else {
            AddGlyph(list, glyph, glyph.color ? glyph.color->WithAlpha(glyph.color->a * shade.a) : shade, {},
                     DistanceEdge());
        }
    }
}

} // namespace Platform
