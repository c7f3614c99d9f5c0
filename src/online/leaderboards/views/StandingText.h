#pragma once

#include "content/language/NumberExtension.h"

#include <string>

namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard {

/// Whole below a million, shortened from there on.
inline std::string ScoreText(float score, const Revizidur::LanguageSystem::ILanguageController& language) {
    constexpr float Million = 1'000'000;
    constexpr int Decimals = 4;
    return LanguageSystem::NumberExtension::FormatFloatShortened(score, language, score > Million ? Decimals : 0,
                                                                 Million);
}

/// Ranks count from 0 and places from 1. A negative rank is none.
inline std::string RankText(int rank) {
    return rank < 0 ? "-" : std::to_string(rank + 1LL);
}

} // namespace Com::Pelvanto::Nyra::Popup::Common::Leaderboard
