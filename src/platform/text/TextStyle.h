#pragma once

#include "platform/async/Enum.h"

namespace Platform {

/// Serif is for words and Sans for figures.
enum class FontFamily { Serif, Sans };
NYRA_ENUM(FontFamily, Serif, Sans)

enum class TextAlign { Left, Center, Right };
NYRA_ENUM(TextAlign, Left, Center, Right)

enum class VerticalAlign { Top, Middle, Bottom };
NYRA_ENUM(VerticalAlign, Top, Middle, Bottom)

/// How a text is set before its own tags have their say.
struct TextStyle {
    FontFamily font = FontFamily::Serif;
    /// The height of an em, in canvas units.
    float size = 60;
    /// When above 0, a text that does not fit shrinks, down to this size.
    float minSize = 0;
    bool bold = false;
    bool italic = false;
    bool uppercase = false;
    bool wrap = true;
    bool richText = true;
    /// Cuts a text that still does not fit short, with an ellipsis.
    bool ellipsis = false;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    /// Added after each character, in ems.
    float letterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Platform
