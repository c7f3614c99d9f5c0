/*
 * Holds fixed numbers and names as compile-time constants, and declares the functions that build
 * keys from them. The constants are inline, so including the header in many places still gives one
 * definition of each. The text constants are views of literals and stay valid for the whole run.
 */
#pragma once

#include "core/util/Prelude.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The game-wide numbers, and the builders of content keys.
namespace Com::Pelvanto::Nyra::Util::Constants::ProjectConstants {

inline constexpr int MiniGameEnergySpend = 5;
inline constexpr int GameEnergySpend = 15;

// These two words become part of the keys that StoryEpisodePrefixCapital builds, so changing
// either one changes every such key.
inline constexpr std::string_view StoryCapital = "Story";
inline constexpr std::string_view EpisodeCapital = "Episode";

// Kept in 64 bits because multiples soon outgrow an int: 25 days are 2,160,000,000 milliseconds,
// above the int limit of 2,147,483,647.
inline constexpr std::int64_t DayInMs = 86'400'000;
inline constexpr std::int64_t HourInMs = 3'600'000;
// The time texts in TimeUtility switch their form just above a day or an hour, with the limit
// itself still in the shorter form.
inline constexpr float DayInS = 86400.0F;
inline constexpr float HourInS = 3600.0F;

inline constexpr int MaxHiddenObjectsInView = 3;
inline constexpr float ComboTime = 8.0F;
inline constexpr float ComboMultiplier = 0.16F;
inline constexpr float ShakeTime = 25.0F;

inline constexpr std::string_view NextPlacement = "next";
inline constexpr std::string_view DoubleGoldPlacement = "doubleGold";

inline constexpr float SpeedUpAmount = 1.0F;
inline constexpr float TimeToGold = 0.4F;

inline constexpr float EnergyGiftAmount = 7200.0F;
inline constexpr float HintGiftAmount = 900.0F;
inline constexpr float BoosterGiftAmount = 3600.0F;

inline constexpr std::string_view WeeklyLeaderboardId = "Weekly_Best_Detectives";

inline constexpr float ReplayGold = 20.0F;
inline constexpr float MinGold = 60.0F;

inline constexpr std::array<std::string_view, 3> PromotionItems = {
    "com.pelvanto.nyra.special.3", "com.pelvanto.nyra.user.purchaser.1", "com.pelvanto.nyra.user.canceller.1"};

/// "Story_1_Episode_2".
std::string StoryEpisodePrefixCapital(int story, int episode);

/// "Story_1_Episode_2_Object_48".
std::string SecretObjectName(int story, int episode, std::string_view secretObject);

/// The identifier under which this platform's store sells a pack.
std::string GetStoreId(std::string_view storeId);

} // namespace Com::Pelvanto::Nyra::Util::Constants::ProjectConstants
