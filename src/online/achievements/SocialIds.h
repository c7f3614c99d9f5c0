/*
 * Keeps the achievement ids as compile-time constants, shared by the code that reports them. They
 * are also written to the saved set of completed achievements, so a changed id would no longer
 * match a completion stored earlier.
 */
#pragma once

#include <array>
#include <string_view>

/// The achievements' ids in the game's Play Games listing.
namespace Com::Pelvanto::Nyra::SocialServices::SocialIds {

inline constexpr std::string_view FirstLevel = "nyra_first_level_0";
inline constexpr std::string_view FirstMiniGame = "nyra_first_clue_00";
inline constexpr std::string_view FindObjects10 = "nyra_objects_00010";
inline constexpr std::string_view FindObjects25 = "nyra_objects_00025";
inline constexpr std::string_view FindObjects50 = "nyra_objects_00050";
inline constexpr std::string_view FindObjects100 = "nyra_objects_00100";
inline constexpr std::string_view CompleteStory0 = "nyra_solved_s0_all";
inline constexpr std::string_view AllStarStory0 = "nyra_stars_s00_all";

/// By episode.
inline constexpr std::array<std::string_view, 5> CompleteStory0Episode = {
    "nyra_solved_s0_e00", "nyra_solved_s0_e01", "nyra_solved_s0_e02", "nyra_solved_s0_e03", "nyra_solved_s0_e04"};
// Indexed by the same episode number as CompleteStory0Episode, so an episode added to one array
// needs its entry in the other.
inline constexpr std::array<std::string_view, 5> AllStarStory0Episode = {
    "nyra_stars_s00_e00", "nyra_stars_s00_e01", "nyra_stars_s00_e02", "nyra_stars_s00_e03", "nyra_stars_s00_e04"};

} // namespace Com::Pelvanto::Nyra::SocialServices::SocialIds
