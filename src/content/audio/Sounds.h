/*
 * Holds the clip names as compile-time constants, so that callers share one spelling, and declares
 * the two lookups that choose among them. The views point at string literals, so they stay valid
 * for the whole run and can be returned or kept freely. A Sound copies the name into its own
 * string when it is made from one.
 */
#pragma once

#include "content/audio/Sound.h"
#include "economy/currency/CurrencyType.h"

#include <optional>
#include <vector>

/// The names of the game's clips. Each has its score under assets/audio.
namespace Com::Pelvanto::Nyra::SoundSystem::Sounds {

inline constexpr std::string_view True = "True";
inline constexpr std::string_view False = "False";
inline constexpr std::string_view Click = "Click";
inline constexpr std::string_view Star = "Star";
// Stands for several currencies at once: gold, double gold and the no-ad purchase.
inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view BarFill = "BarFill";
inline constexpr std::string_view PageFlip = "PageFlip";
inline constexpr std::string_view BookMove = "BookMove";
inline constexpr std::string_view Score = "Score";
inline constexpr std::string_view PanelMove = "PanelMove";
inline constexpr std::string_view Popup = "Popup";
inline constexpr std::string_view Bells = "Bells";
// Also heard for unlimited energy.
inline constexpr std::string_view Energy = "Energy";
// Also heard for unlimited hints.
inline constexpr std::string_view Hint = "Hint";
inline constexpr std::string_view StoryCompleted = "StoryCompleted";
inline constexpr std::string_view Slot = "Slot";
inline constexpr std::string_view Found = "Found";
inline constexpr std::string_view Booster = "Booster";
// The last group tried for a currency, after boxes and boosters.
inline constexpr std::string_view Item = "Item";
inline constexpr std::string_view Box = "Box";
// The only entry of MenuMusics.
inline constexpr std::string_view BackgroundMusic = "BackgroundMusic";
inline constexpr std::string_view MiniGameWon = "MiniGameWon";
inline constexpr std::string_view CorrectAnswer = "CorrectAnswer";
inline constexpr std::string_view WrongAnswer = "WrongAnswer";
inline constexpr std::string_view SlidingPaperSound = "SlidingPaperSound";
inline constexpr std::string_view PaperSound = "PaperSound";
inline constexpr std::string_view Cleaning = "Cleaning";
inline constexpr std::string_view Flip = "Flip";
inline constexpr std::string_view Swish = "Swish";
inline constexpr std::string_view PinataHit = "PinataHit";
inline constexpr std::string_view Squeak = "Squeak";

/// The play list of the home screen.
std::vector<Revizidur::AudioSystem::Sound> MenuMusics();

/// What is heard when the currency is gained, if anything.
std::optional<std::string_view> GetCurrencySound(Economy::CurrencyType currency);

} // namespace Com::Pelvanto::Nyra::SoundSystem::Sounds
