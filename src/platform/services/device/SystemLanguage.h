#pragma once

#include "platform/async/Enum.h"

#include <array>

namespace Platform {

/// The languages that a device can be set to. Their numbers are stored: add new ones at the end.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};
NYRA_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
          English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
          Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
          Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
          ChineseTraditional, Hindi, Unknown)

/// The environment's names of the user's locale, in the order that they are looked at: the first that is set counts.
inline constexpr std::array<const char*, 4> LocaleVariables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

/// The language of the user's locale.
SystemLanguage DeviceLanguage();

/// The language of a locale's name such as "es_MX.UTF-8"; Unknown when it has none.
SystemLanguage LanguageOfLocale(std::string_view locale);

} // namespace Platform
