#pragma once

#include "platform/assets/Bundle.h"
#include "platform/async/Ambient.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/Paragraph.h"
#include "platform/text/TextStyle.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Platform {

/// The application's typefaces. Each file is opened when it is first needed.
class Fonts : public Ambient<Fonts> {
public:
    /// Gives the bundle of a face, whose blobs are its file and perhaps its prepared fields: "Serif", "SerifBold",
    /// "SerifItalic", "SerifBoldItalic", the same for "Sans", and "Symbols". A face whose bundle was read from a file
    /// is seen there rather than kept in memory.
    using Source = std::function<Bundle(const std::string& name)>;

    /// Takes the faces from the ContentStore.
    Fonts();
    explicit Fonts(Source source) : source(std::move(source)) {}

    /// The face asked for, or another when that one lacks the code point and the other has it.
    Font& Pick(FontFamily family, bool bold, bool italic, char32_t codePoint);
    GlyphAtlas& Atlas() { return atlas; }
    /// Shared by every text that is set, one at a time.
    Typesetting& Setting() { return setting; }

private:
    Font& Open(const std::string& name);

    Source source;
    std::map<std::string, Font> faces;
    GlyphAtlas atlas;
    Typesetting setting;
};

} // namespace Platform
