/*
 * Turns tagged text into placed glyphs: it parses the tags, breaks the characters into lines,
 * looks for a scale at which they fit, and cuts the text short if the style asks for that. A
 * smaller scale is tried by enlarging the room, not by resizing characters, so one paragraph
 * serves every trial. The working storage comes from Fonts and is used by both Refit and Measure,
 * which empty the characters and the paragraph before they return.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/Fonts.h"

namespace Platform {
namespace {

// Each step halves the range, so eight leave 1/256 of it.
constexpr int ShrinkSteps = 8;

/// Whether the paragraph fits in `room` with every word whole.
bool FitsWhole(const Paragraph& paragraph, Vec2 room, Paragraph::Lines& lines) {
    paragraph.Break(room.x, lines);
    return !lines.brokeWord && lines.FitIn(room);
}

/// The largest scale, from `smallest` to 1, at which the paragraph fits; `smallest` when it never does.
float FindScale(const Paragraph& paragraph, Vec2 room, float smallest, Paragraph::Lines& lines) {
    if (smallest >= 1 || FitsWhole(paragraph, room, lines)) {
        return 1;
    }
    float tooLarge = 1;
    // A middle that fits becomes the lower bound, so the result either passed a trial or is the
    // given minimum. From 0.5 the first trial is 0.75, and 0.875 follows if that fits.
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float middle = (smallest + tooLarge) / 2;
        (FitsWhole(paragraph, room / middle, lines) ? smallest : tooLarge) = middle;
    }
    return smallest;
}

// The character after the kept ones becomes the ellipsis and lends it its size and colour, so
// `kept` must be below the number of characters.
Paragraph WithEllipsis(std::vector<StyledCharacter> characters, std::size_t kept, const TextStyle& style) {
    characters.resize(kept + 1);
    characters.back().codePoint = U'…';
    characters.back().sprite = nullptr;
    return {std::move(characters), style};
}

/// As much of the text as fits in `room` with an ellipsis after it.
Paragraph Shorten(const std::vector<StyledCharacter>& characters, const TextStyle& style, Vec2 room) {
    // With ten characters it tries 5, then 7 if 5 fit. Keeping none is the fallback and is not
    // tried.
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
    TextLayout layout;
    layout.Refit(text, style, sprites, box);
    return layout;
}

void TextLayout::Refit(std::string_view text, const TextStyle& style, std::span<const SpritePtr> sprites,
                       const Rect& box) {
    auto& [characters, paragraph, lines, trial] = Fonts::Get().Setting();
    ParseRichText(text, style, sprites, characters);
    paragraph.Assign(characters, style);
    const float scale =
        FindScale(paragraph, {box.width, box.height}, style.minSize > 0 ? style.minSize / style.size : 1, trial);
    // In the units of unshrunk text: at scale 0.5, a box 200 wide offers 400.
    const Vec2 room = Vec2(box.width, box.height) / scale;

    // The last trial may have been of a scale that failed, so the lines are broken again at the
    // chosen one.
    paragraph.Break(room.x, lines);
    if (style.ellipsis && !characters.empty() && !lines.FitIn(room)) {
        const Paragraph shortened = Shorten(characters, style, room);
        shortened.Break(room.x, lines);
        shortened.Place(lines, box, scale, *this);
    } else {
        paragraph.Place(lines, box, scale, *this);
    }
    // After a cut, `lines` are those of the shortened text. A broken word alone counts only
    // without an ellipsis.
    overflows = !characters.empty() && (!lines.FitIn(room) || (lines.brokeWord && !style.ellipsis));
    characters.clear();
    paragraph.Clear();
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, std::span<const SpritePtr> sprites,
                         float width) {
    auto& [characters, paragraph, lines, trial] = Fonts::Get().Setting();
    ParseRichText(text, style, sprites, characters);
    paragraph.Assign(characters, style);
    paragraph.Break(width, lines);
    characters.clear();
    paragraph.Clear();
    return lines.size;
}

} // namespace Platform
