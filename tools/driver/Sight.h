#pragma once

#include "platform/math/Random.h"
#include "platform/scene/Node.h"

/// What a player can see. Rectangles and points are the screen's pixels from its bottom left.
namespace Driver {

using namespace Platform;

class GameSession;

namespace Sight {

struct Text {
    Ref<Node> node;
    std::string text;
    Rect rect;
    bool overflows = false;
};

struct Control {
    Ref<Node> node;
    std::string text;
    Rect rect;
    /// Where a tap reaches it.
    Vec2 point;
};

/// A tutorial's pointing hand.
struct Hand {
    /// The fingertip.
    Vec2 point;
    /// False for one that shows a stroke.
    bool taps = false;
};

std::vector<Text> Texts();
std::vector<Hand> Hands();

/// The controls that would answer a tap now.
std::vector<Control> Buttons();

/// One of those, by chance.
std::optional<Control> AnyButton(RandomGenerator& random);

/// Of those, the one whose path ends so. "(Clone)" may be left out of the path.
std::optional<Control> FindButton(std::string_view pathEnd);

/// Where to tap for a node: a button's reachable point, or else the middle of any node that is showing.
std::optional<Vec2> PointOn(std::string_view pathEnd);

/// Where a node of the world or of a canvas is drawn; none when no camera shows it.
std::optional<Vec2> ToScreen(const Node& node);
/// The same for a point in the world, on that node's layer.
std::optional<Vec2> ToScreen(const Node& node, Vec3 worldPoint);

/// The keys of the open popups, bottom first.
std::vector<std::string> Popups(GameSession& game);
/// The key of the top popup once it has opened; else empty.
std::string TopPopup(GameSession& game);
bool IsLoading(GameSession& game);
bool IsBlocked(GameSession& game);
/// Whether a stand-in shows a screen of its own, which lies over the game.
bool IsStandInAsking();

} // namespace Sight
} // namespace Driver
