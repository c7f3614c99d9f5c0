#pragma once

#include "BuildSettings.h"
#include "core/util/Prelude.h"
#include "platform/services/device/ILauncher.h"

#include <fmt/format.h>

/// The game's pages on the web. They all live on, or are forwarded by, the host of its share link.
namespace Com::Pelvanto::Nyra::Links::WebPages {

// These two are followed by a two-letter language code.
inline constexpr std::string_view PrivacyPolicy = "privacy/";
inline constexpr std::string_view TermsAndConditions = "terms/";

inline constexpr std::string_view Facebook = "facebook";
inline constexpr std::string_view Instagram = "instagram";
inline constexpr std::string_view Youtube = "youtube";

inline void Open(std::string_view page, std::string_view languageCode = {}) {
    ILauncher::Get().OpenAddress(fmt::format("https://{}/{}{}", BuildSettings::ShareHost, page, languageCode));
}

} // namespace Com::Pelvanto::Nyra::Links::WebPages
