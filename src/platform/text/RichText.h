#pragma once

#include "platform/render/Sprite.h"
#include "platform/text/TextStyle.h"

#include <optional>
#include <span>
#include <vector>

namespace Platform {

/// One code point of a text, as its tags have styled it.
struct StyledCharacter {
    /// Stands in the place of an inline sprite.
    static constexpr char32_t Object = 0xfffc;

    char32_t codePoint = 0;
    float size = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    SpritePtr sprite;
};

/// Reads the tags that Label describes. Any input is safe: what is not a known tag stays text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style,
                                           std::span<const SpritePtr> sprites);
/// The same, in the storage of `characters`, whose contents it replaces.
void ParseRichText(std::string_view text, const TextStyle& style, std::span<const SpritePtr> sprites,
                   std::vector<StyledCharacter>& characters);

} // namespace Platform
