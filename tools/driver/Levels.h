#pragma once

#include "economy/currency/CurrencyType.h"
#include "platform/math/Math.h"

#include <string>
#include <vector>

namespace Driver {

class GameSession;

/// Starting a level, and seeing what is to be found in it.
namespace Levels {

struct Choice {
    int story = 0;
    int episode = 0;
    int level = 0;
    bool clue = false;
    /// Given to the player, and armed.
    std::vector<Com::Pelvanto::Nyra::Economy::BoosterType> boosters;
};

/// Goes straight to a level, open or not and without paying for it, and runs frames until its scene is loaded.
void Start(GameSession& game, const Choice& choice);

bool IsInLevel();

struct Target {
    std::string id;
    /// In the screen's pixels from its bottom left; beyond the screen when the object is out of view.
    Platform::Vec2 point;
    /// Whether a tap on it would count as a find.
    bool listed = false;
};

/// The objects that are in the picture and still to be found; none outside a level.
std::vector<Target> Targets();

/// Whether a tap there reaches the picture.
bool IsOnPicture(Platform::Vec2 point);

/// Runs the game to its first scene, agreeing to the privacy policy on the way.
void PassBootGate(GameSession& game);

} // namespace Levels

} // namespace Driver
