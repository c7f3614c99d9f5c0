/*
 * Opens faces the first time they are needed and keeps them, so that a code point the wanted face
 * lacks can come from another. Pick builds the face names and asks Open for each. The map never
 * moves its fonts, so references handed out stay good as faces are added.
 */
#include "platform/text/Fonts.h"

#include "platform/assets/ContentStore.h"

#include <stdexcept>

namespace Platform {

Fonts::Fonts() : Fonts([](const std::string& name) { return ContentStore::Get().ReadNow(name, AssetType::Font); }) {}

Font& Fonts::Pick(FontFamily family, bool bold, bool italic, char32_t codePoint) {
    const std::string cut = std::string(bold ? "Bold" : "") + (italic ? "Italic" : "");
    Font& wanted = Open((family == FontFamily::Serif ? "Serif" : "Sans") + cut);
    // Spaces and control characters stay in the wanted face, so they never cause another one to be
    // opened.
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
    Bundle bundle = source(name);
    if (bundle.blobs.empty()) {
        throw std::runtime_error("The face " + name + " has no font file");
    }
    std::string fields;
    if (bundle.blobs.size() > 1) {
        fields = std::move(bundle.blobs[1]);
    }
    // Without an offset for each blob there is no place in the file to map, and the bytes are kept
    // in memory instead.
    if (bundle.file && bundle.offsets.size() == bundle.blobs.size()) {
        return faces
            .try_emplace(name,
                         std::make_unique<const FileMapping>(*bundle.file, bundle.offsets[0], bundle.blobs[0].size()),
                         std::move(fields))
            .first->second;
    }
    return faces.try_emplace(name, std::move(bundle.blobs[0]), std::move(fields)).first->second;
}

} // namespace Platform
