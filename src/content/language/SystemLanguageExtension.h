#pragma once

#include "core/util/Prelude.h"
#include "platform/services/device/SystemLanguage.h"

/// The two-letter codes that name the text tables. Some are the game's own: Korean is "jo" and Swedish "sw".
namespace Revizidur::LanguageSystem::SystemLanguageExtension {

/// "en" for a language without a code.
std::string_view ToIsoString(SystemLanguage language);
/// Unknown for anything but one of the codes.
SystemLanguage FromIsoString(std::string_view code);

} // namespace Revizidur::LanguageSystem::SystemLanguageExtension
