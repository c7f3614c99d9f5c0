#pragma once

#include "platform/text/Font.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

namespace Platform {

/// A text that has been shaped once, at its full size, and can then be broken into lines at any width.
class Paragraph {
public:
    struct Line {
        /// A range of the paragraph's glyphs, without the spaces at its end.
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// The largest size on the line.
        float size = 0;
        /// From the paragraph's top.
        float baseline = 0;
    };

    struct Lines {
        /// Whether they stay within `room`. The white above and below the letters may stick out.
        bool FitIn(Vec2 room) const;

        std::vector<Line> lines;
        Vec2 size;
        bool brokeWord = false;
    };

    Paragraph() = default;
    Paragraph(std::vector<StyledCharacter> styled, const TextStyle& style);

    /// Shapes another text in the storage of this one, which a text no longer than those before does not outgrow.
    void Assign(std::span<const StyledCharacter> styled, const TextStyle& style);
    /// Lets go of the text, and of the sprites in it, but keeps the storage.
    void Clear();

    Lines Break(float width) const;
    /// The same, in the storage of `result`.
    void Break(float width, Lines& result) const;
    /// Aligns the lines in `box`, `scale` times their own size, replacing what `layout` held in its storage.
    void Place(const Lines& lines, const Rect& box, float scale, TextLayout& layout) const;

private:
    struct Item {
        ShapedGlyph shape;
        /// Null for a sprite and for a line break.
        Font* font = nullptr;
        float advance = 0;
    };

    void Shape();
    void ShapeRun(std::size_t begin, std::size_t end, Font& font);
    char32_t CodePoint(std::size_t item) const;
    bool MayBreakBefore(std::size_t item) const;
    /// Where the line that starts at `begin` ends.
    std::size_t FindLineEnd(std::size_t begin, float width, bool& brokeWord) const;
    Line MeasureLine(std::size_t begin, std::size_t end) const;
    std::optional<PlacedGlyph> PlaceItem(const Item& item, Vec2 pen, float scale) const;

    std::vector<StyledCharacter> characters;
    TextStyle style;
    std::vector<Item> items;
    /// Room for shaping one run at a time.
    std::u32string run;
    std::vector<ShapedGlyph> shaped;
};

/// What setting a text needs on the way to its layout, kept from one text to the next so that setting one no longer
/// than those before allocates nothing.
struct Typesetting {
    std::vector<StyledCharacter> characters;
    Paragraph paragraph;
    Paragraph::Lines lines;
    /// For trying sizes.
    Paragraph::Lines trial;
};

} // namespace Platform
