#pragma once

#include "platform/async/Ambient.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextStyle.h"

#include <map>

namespace Platform {

/// The application's typefaces. Each file is opened when it is first needed.
class Fonts : public Ambient<Fonts> {
public:
    /// `folder` holds Serif.ttf, SerifBold.ttf, SerifItalic.ttf, SerifBoldItalic.ttf, the same for Sans, and Symbols.ttf.
    explicit Fonts(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// The face asked for, or another when that one lacks the code point and the other has it.
    Font& Pick(FontFamily family, bool bold, bool italic, char32_t codePoint);
    GlyphAtlas& Atlas() { return atlas; }

private:
    Font& Open(const std::string& name);

    std::filesystem::path folder;
    std::map<std::string, Font> faces;
    GlyphAtlas atlas;
};

} // namespace Platform
