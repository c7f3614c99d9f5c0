#pragma once

#include "core/util/Prelude.h"

#include <string>
#include <string_view>

/// The names of the sprite atlases, and of the sprites that code picks by name.
namespace Com::Pelvanto::Nyra::Util::Constants::AtlasConstants {

inline constexpr std::string_view Common = "Common";
inline constexpr std::string_view SecretObjectAtlas = "SecretObjects";
inline constexpr std::string_view ThumbnailsAtlas = "Thumbnails";
inline constexpr std::string_view MetaGameComingSoonAtlas = "MetaGameComingSoon";
inline constexpr std::string_view OfferIconAtlas = "OfferIcons";
inline constexpr std::string_view CollectionPopup = "CollectionPopup";
inline constexpr std::string_view CollectionCards = "CollectionCards";

/// The card icon for the name of a rarity. First cards look common and Completed cards bronze.
std::string GetCollectableName(std::string_view rarity);

/// The icon for the name of a currency.
std::string GetCurrencyName(std::string_view currency);

std::string GetSecretObjectAtlas(int story);
std::string GetThumbnailsAtlas(int story);
std::string GetMetaGameAtlas(int building, int level);

/// The cast of the first case is built in; everyone else is downloaded.
std::string GetCharacterAtlas(std::string_view character);

} // namespace Com::Pelvanto::Nyra::Util::Constants::AtlasConstants
