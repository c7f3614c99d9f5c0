#pragma once

#include "driver/GameSession.h"

/// A screenshot of every screen of the game, for people to look at.
namespace Driver::Tour {

struct Options {
    std::filesystem::path folder;
    /// A two-letter code; empty keeps the device's language.
    std::string language;
};

/// From a first start on an empty data folder: the start with its loading panel, the privacy popup and the intro, the
/// home screen with each of its tabs, every popup that PopupTester opens, a level of each kind and a mini-game of each
/// kind. Each popup is shown where a player meets it: those of a level over the first level, the end of a mini-game
/// over the first mini-game, and the download and the claim of a daily challenge as the game itself opens them, while
/// the server holds a story's files and on the day after a challenge was played. The files are named after the
/// language, the size and what they show. Answers, for each, its file, the texts that overflow their place and the
/// errors logged while it was made; and the popups and games that could not be shown.
Json Take(GameSession& game, const Options& options);

} // namespace Driver::Tour
