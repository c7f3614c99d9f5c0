#include "platform/text/TextLayout.h"

#include "platform/text/Paragraph.h"

namespace Platform {
namespace {

constexpr int ShrinkSteps = 8;

/// Whether the paragraph fits in `room` with every word whole.
bool FitsWhole(const Paragraph& paragraph, Vec2 room) {
    const Paragraph::Lines lines = paragraph.Break(room.x);
    return !lines.brokeWord && lines.FitIn(room);
}

/// The largest scale, from `smallest` to 1, at which the paragraph fits; `smallest` when it never does.
float FindScale(const Paragraph& paragraph, Vec2 room, float smallest) {
    if (smallest >= 1 || FitsWhole(paragraph, room)) {
        return 1;
    }
    float tooLarge = 1;
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float middle = (smallest + tooLarge) / 2;
        (FitsWhole(paragraph, room / middle) ? smallest : tooLarge) = middle;
    }
    return smallest;
}

Paragraph WithEllipsis(std::vector<StyledCharacter> characters, std::size_t kept, const TextStyle& style) {
    characters.resize(kept + 1);
    characters.back().codePoint = U'…';
    characters.back().sprite = nullptr;
    return {std::move(characters), style};
}

/// As much of the text as fits in `room` with an ellipsis after it.
Paragraph Shorten(const std::vector<StyledCharacter>& characters, const TextStyle& style, Vec2 room) {
    std::size_t fits = 0;
    for (std::size_t tooMany = characters.size(); tooMany - fits > 1;) {
        const std::size_t middle = (fits + tooMany) / 2;
        (WithEllipsis(characters, middle, style).Break(room.x).FitIn(room) ? fits : tooMany) = middle;
    }
    return WithEllipsis(characters, fits, style);
}

} // namespace

TextLayout TextLayout::Fit(std::string_view text, const TextStyle& style, std::span<const SpritePtr> sprites,
                           const Rect& box) {
    const std::vector<StyledCharacter> characters = ParseRichText(text, style, sprites);
    Paragraph paragraph(characters, style);
    const float scale =
        FindScale(paragraph, {box.width, box.height}, style.minSize > 0 ? style.minSize / style.size : 1);
    const Vec2 room = Vec2(box.width, box.height) / scale;

    Paragraph::Lines lines = paragraph.Break(room.x);
    if (style.ellipsis && !characters.empty() && !lines.FitIn(room)) {
        paragraph = Shorten(characters, style, room);
        lines = paragraph.Break(room.x);
    }
    TextLayout layout = paragraph.Place(lines, box, scale);
    layout.overflows = !characters.empty() && (!lines.FitIn(room) || (lines.brokeWord && !style.ellipsis));
    return layout;
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, std::span<const SpritePtr> sprites,
                         float width) {
    return Paragraph(ParseRichText(text, style, sprites), style).Break(width).size;
}

} // namespace Platform
