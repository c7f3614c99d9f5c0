#include "platform/text/Fonts.h"

#include "platform/assets/ContentStore.h"

namespace Platform {

Fonts::Fonts()
    : Fonts([](const std::string& name) { return ContentStore::Get().ReadNow(name, AssetType::Font).blobs.at(0); }) {}

Font& Fonts::Pick(FontFamily family, bool bold, bool italic, char32_t codePoint) {
    const std::string cut = std::string(bold ? "Bold" : "") + (italic ? "Italic" : "");
    Font& wanted = Open((family == FontFamily::Serif ? "Serif" : "Sans") + cut);
    if (codePoint <= U' ' || wanted.Has(codePoint)) {
        return wanted;
    }
    for (const std::string& name : {"Sans" + cut, "Serif" + cut, std::string("Symbols")}) {
        if (Font& fallback = Open(name); fallback.Has(codePoint)) {
            return fallback;
        }
    }
    return wanted;
}

Font& Fonts::Open(const std::string& name) {
    if (const auto found = faces.find(name); found != faces.end()) {
        return found->second;
    }
    return faces.try_emplace(name, source(name)).first->second;
}

} // namespace Platform
