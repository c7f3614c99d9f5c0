/*
 * Builds the names under which sprites and atlases are looked up, by joining fixed parts with a
 * rarity, a currency or numbers. Nothing here checks that an asset of the resulting name exists,
 * so a changed format has to be matched in the assets.
 */
#include "core/util/AtlasConstants.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Com::Pelvanto::Nyra::Util::Constants::AtlasConstants {

namespace {

constexpr std::array<std::string_view, 6> BuiltInCharacters = {"MissNyra", "Arthur", "Conductor",
                                                               "Ling",     "Parrot", "Edward"};

} // namespace

std::string GetCollectableName(std::string_view rarity) {
    // "First" gives "CommonCardIcon" and "Completed" gives "BronzeCardIcon"; other rarities pass
    // through unchanged.
    if (rarity == "First") {
        rarity = "Common";
    } else if (rarity == "Completed") {
        rarity = "Bronze";
    }
    return fmt::format("{}CardIcon", rarity);
}

std::string GetCurrencyName(std::string_view currency) {
    return fmt::format("{}Icon", currency);
}

std::string GetSecretObjectAtlas(int story) {
    // Joined without a separator: story 3 gives "SecretObjectsStory_3".
    return fmt::format("{}Story_{}", SecretObjectAtlas, story);
}

std::string GetThumbnailsAtlas(int story) {
    return fmt::format("{}Story_{}", ThumbnailsAtlas, story);
}

std::string GetMetaGameAtlas(int building, int level) {
    return fmt::format("Building_{}_Level_{}", building, level);
}

std::string GetCharacterAtlas(std::string_view character) {
    // The match is exact, so a different spelling or case falls to "Characters".
    return std::ranges::count(BuiltInCharacters, character) > 0 ? "CharactersLocal" : "Characters";
}

} // namespace Com::Pelvanto::Nyra::Util::Constants::AtlasConstants
