#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/text/TextStyle.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Platform {

class Font;

/// One glyph or inline sprite of a text, where it is drawn.
struct PlacedGlyph {
    /// Bottom left, top left, top right, bottom right. A glyph's quad includes a margin for its outline.
    std::array<Vec2, 4> corners;
    float baseline = 0;
    /// The index of its first code point in the text without tags.
    int character = 0;
    float size = 0;
    /// Set when a tag gave it a colour of its own.
    std::optional<Color> color;
    /// Either a font with the glyph's index in it, or a sprite.
    Font* font = nullptr;
    unsigned glyph = 0;
    SpritePtr sprite;
};

/// A text broken into lines and placed in a rectangle.
struct TextLayout {
    /// Sets `text` in `box`, shrinking it as far as the style allows if it does not fit.
    static TextLayout Fit(std::string_view text, const TextStyle& style, std::span<const SpritePtr> sprites,
                          const Rect& box);
    /// The same in this layout's own storage, which a text no longer than those set in it before does not outgrow.
    void Refit(std::string_view text, const TextStyle& style, std::span<const SpritePtr> sprites, const Rect& box);
    /// The room that `text` takes at the style's full size when it may be `width` wide.
    static Vec2 Measure(std::string_view text, const TextStyle& style, std::span<const SpritePtr> sprites, float width);

    /// Spaces and line breaks have none.
    std::vector<PlacedGlyph> glyphs;
    /// The rectangle that the lines take.
    Rect bounds;
    /// The size that it was set at, after shrinking.
    float fontSize = 0;
    int lineCount = 0;
    bool overflows = false;
};

} // namespace Platform
