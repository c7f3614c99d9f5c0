/*
 * Turns styled characters into shaped items, breaks those into lines and places the lines in a
 * box. Shape runs once for each text and stores advances at full size, so Break can be tried at
 * many widths and Place at any scale without shaping again. Lines hold indices into the items, so
 * they are good only until the next Assign or Clear. Vertical measures are in ems, and y grows
 * upwards in the box while baselines are counted down from the top.
 */
#include "platform/text/Paragraph.h"

#include "platform/text/Fonts.h"

namespace Platform {
namespace {

// In ems. Every face shares them, so that capitals and figures sit in the middle of a line whatever the font.
constexpr float Ascent = 0.93F;
constexpr float Descent = 0.27F;
constexpr float Leading = 0.2F;
constexpr float SpriteHeight = 1.1F;
constexpr float SpriteDrop = 0.22F;

/// Forgives the rounding of a rectangle that was sized to the text itself.
constexpr float Tolerance = 0.05F;

float SpriteWidth(const Sprite& sprite) {
    // A 60 by 30 sprite is 2.2 ems wide. One without a height is taken as square, which avoids
    // dividing by zero.
    return SpriteHeight * (sprite.Size().y > 0 ? sprite.Size().x / sprite.Size().y : 1);
}

bool IsBlank(char32_t codePoint) {
    return codePoint == U' ' || codePoint == U'\n' || codePoint == U'\u200b';
}

/// 0 for the first of three alignments, 0.5 for the second and 1 for the last.
float Fraction(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

bool Paragraph::Lines::FitIn(Vec2 room) const {
    // The leading of the first line is white space and may stick out: one line of size 10 measures
    // 12 high but fits a room of 10.
    const float slack = lines.empty() ? 0 : Leading * lines.front().size;
    return size.x <= room.x + Tolerance && size.y - slack <= room.y + Tolerance;
}

Paragraph::Paragraph(std::vector<StyledCharacter> styled, const TextStyle& style)
    : characters(std::move(styled)), style(style) {
    Shape();
}

// The span must not point into this paragraph's own characters, which are overwritten.
void Paragraph::Assign(std::span<const StyledCharacter> styled, const TextStyle& newStyle) {
    characters.assign(styled.begin(), styled.end());
    style = newStyle;
    Shape();
}

void Paragraph::Clear() {
    // Items index the characters, so both have to go together.
    characters.clear();
    items.clear();
}

void Paragraph::Shape() {
    items.clear();
    const auto fontOf = [&](const StyledCharacter& character) -> Font* {
        if (character.sprite || character.codePoint == U'\n') {
            return nullptr;
        }
        return &Fonts::Get().Pick(style.font, character.bold, character.italic, character.codePoint);
    };
    // Neighbours in the same face form one run, whatever their size or color. Sprites and line
    // breaks have no font and stand alone: in "ab", a line break and "c", the runs are 0 to 2 and
    // 3 to 4, with a fontless item between.
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const StyledCharacter& first = characters[begin];
        Font* font = fontOf(first);
        end = begin + 1;
        if (!font) {
            items.push_back({.shape = {.character = static_cast<int>(begin)},
                             .advance = first.sprite ? SpriteWidth(*first.sprite) * first.size : 0});
            continue;
        }
        while (end < characters.size() && fontOf(characters[end]) == font) {
            ++end;
        }
        ShapeRun(begin, end, *font);
    }
}

void Paragraph::ShapeRun(std::size_t begin, std::size_t end, Font& font) {
    run.clear();
    for (std::size_t index = begin; index < end; ++index) {
        run += characters[index].codePoint;
    }
    font.Shape(run, shaped);
    for (ShapedGlyph shape : shaped) {
        // The font counts characters from the start of the run; the rest of the class counts from
        // the start of the text.
        shape.character += static_cast<int>(begin);
        // Glyphs without an advance, such as combining marks, get no spacing, which would push
        // them off their letter.
        const float spacing = shape.advance > 0 ? style.letterSpacing : 0;
        items.push_back({shape, &font, (shape.advance + spacing) * characters[shape.character].size});
    }
}

char32_t Paragraph::CodePoint(std::size_t item) const {
    return characters[items[item].shape.character].codePoint;
}

// Needs an item before this one. A dash allows a break after it only when something other than a
// blank precedes it, so "well-known" may split but the "-5" in "at -5" holds together.
bool Paragraph::MayBreakBefore(std::size_t item) const {
    const char32_t before = CodePoint(item - 1);
    const bool afterDash = before == U'-' || before == U'—' || before == U'–';
    return IsBlank(before) || (afterDash && item >= 2 && !IsBlank(CodePoint(item - 2)));
}

// Returns where the next line begins, so blanks at the end are still included. In "one two" with
// room for "one t", the break is noted at item 4, the "w" goes over, and 4 is returned.
std::size_t Paragraph::FindLineEnd(std::size_t begin, float width, bool& brokeWord) const {
    std::size_t lastBreak = begin;
    float pen = 0;
    for (std::size_t item = begin; item < items.size(); ++item) {
        if (CodePoint(item) == U'\n') {
            return item + 1;
        }
        pen += items[item].advance;
        // The first item is always accepted, so each line takes at least one and Break moves on
        // even at zero width. Blanks may hang over the edge, since MeasureLine trims them.
        if (!style.wrap || item == begin || IsBlank(CodePoint(item))) {
            continue;
        }
        if (MayBreakBefore(item)) {
            lastBreak = item;
        }
        if (pen > width + Tolerance) {
            // With no place to break since the line began, the word is cut before the item that
            // went over.
            brokeWord |= lastBreak == begin;
            return lastBreak == begin ? item : lastBreak;
        }
    }
    return items.size();
}

Paragraph::Line Paragraph::MeasureLine(std::size_t begin, std::size_t end) const {
    // Starting from the first item's size gives a height even to a line that is all blanks and
    // ends up with no items.
    Line line{.begin = begin, .end = end, .size = characters[items[begin].shape.character].size};
    while (line.end > begin && IsBlank(CodePoint(line.end - 1))) {
        --line.end;
    }
    for (std::size_t item = begin; item < line.end; ++item) {
        line.width += items[item].advance;
        line.size = std::max(line.size, characters[items[item].shape.character].size);
    }
    return line;
}

Paragraph::Lines Paragraph::Break(float width) const {
    Lines result;
    Break(width, result);
    return result;
}

void Paragraph::Break(float width, Lines& result) const {
    result.lines.clear();
    result.size = {};
    result.brokeWord = false;
    for (std::size_t begin = 0, end = 0; begin < items.size(); begin = end) {
        end = FindLineEnd(begin, width, result.brokeWord);
        Line line = MeasureLine(begin, end);
        line.baseline = Ascent * line.size;
        if (!result.lines.empty()) {
            const Line& above = result.lines.back();
            // At size 10 and a line spacing of 1, the first baseline is at 9.3, the second at 9.3
            // + 2.7 + 9.3 = 21.3, and the height is 24.
            line.baseline = above.baseline + (Descent * above.size + Ascent * line.size) * style.lineSpacing;
        }
        result.size = {std::max(result.size.x, line.width), line.baseline + Descent * line.size};
        result.lines.push_back(line);
    }
}

// The lines must come from Break on this same text.
void Paragraph::Place(const Lines& lines, const Rect& box, float scale, TextLayout& layout) const {
    const Vec2 size = lines.size * scale;
    const auto left = [&](float width) { return box.x + (box.width - width) * Fraction(style.align); };
    // For a box 100 high at y 0 and a text 40 high, the three alignments put the top at 100, 70
    // and 40.
    const float top = box.y + box.height - (box.height - size.y) * Fraction(style.verticalAlign);

    layout.glyphs.clear();
    layout.bounds = {left(size.x), top - size.y, size.x, size.y};
    layout.fontSize = style.size * scale;
    layout.lineCount = static_cast<int>(lines.lines.size());
    // Only cleared here: Place does not compare the lines with the box.
    layout.overflows = false;
    for (const Line& line : lines.lines) {
        Vec2 pen(left(line.width * scale), top - line.baseline * scale);
        for (std::size_t item = line.begin; item < line.end; ++item) {
            if (auto glyph = PlaceItem(items[item], pen, scale)) {
                layout.glyphs.push_back(std::move(*glyph));
            }
            // The pen moves on even when nothing was placed, which is what makes a space take
            // room.
            pen.x += items[item].advance * scale;
        }
    }
}

// A line break has neither sprite nor font, so it must not get here. It is the last item that
// FindLineEnd puts on a line, and MeasureLine trims it.
std::optional<PlacedGlyph> Paragraph::PlaceItem(const Item& item, Vec2 pen, float scale) const {
    const StyledCharacter& character = characters[item.shape.character];
    const Rect box = character.sprite ? Rect{0, -SpriteDrop, SpriteWidth(*character.sprite), SpriteHeight}
                                      : item.font->Box(item.shape.glyph);
    if (box.width <= 0) {
        return std::nullopt;
    }
    const float size = character.size * scale;
    const Vec2 low = pen + (item.shape.offset + Vec2(box.x, box.y)) * size;
    const Vec2 high = low + Vec2(box.width, box.height) * size;
    return PlacedGlyph{.corners = {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)},
                       .baseline = pen.y,
                       .character = item.shape.character,
                       .size = size,
                       .color = character.color,
                       .font = item.font,
                       .glyph = item.shape.glyph,
                       .sprite = character.sprite};
}

} // namespace Platform
