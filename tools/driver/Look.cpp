/*
 * Gathers what the player has before them into one JSON answer, and lists a tree of nodes as text.
 * Look asks Sight, Progress and Levels for the state of the moment. The points and rectangles in
 * its answer go through Flip first, so they can be laid over a screenshot as they are.
 */
#include "driver/Look.h"

#include "driver/Levels.h"
#include "driver/Progress.h"
#include "driver/Sight.h"
#include "platform/scene/Registry.h"

namespace Driver {
namespace {

// Gives x, y, width and height in whole pixels; after the flip, x and y are the top left corner.
Json ToJson(const Rect& onScreen) {
    const Rect rect = Flip(onScreen);
    return {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)};
}

} // namespace

Vec2 Flip(Vec2 point) {
    return {point.x, Screen::Get().Size().y - point.y};
}

// Turns the center over and keeps the size, as flipped corners would change places. On a screen
// 1080 high, a rectangle at y = 100 with height 200 has its center at 200, which goes to 880, so
// it now begins at 780.
Rect Flip(const Rect& rect) {
    return Rect::FromCenter(Flip(rect.Center()), rect.Size());
}

Json Look(GameSession& game) {
    Json answer = {{"scene", World::Get().SceneName()},
                   {"popups", Sight::Popups(game)},
                   {"loading", Sight::IsLoading(game)},
                   {"blocked", Sight::IsBlocked(game)},
                   {"timeScale", FrameLoop::Get().TimeScale()},
                   {"balances", Progress::Balances(game)},
                   {"texts", Json::array()},
                   {"buttons", Json::array()}};
    for (const Sight::Text& text : Sight::Texts()) {
        answer["texts"].push_back({{"node", text.node->Path()},
                                   {"text", text.text},
                                   {"rect", ToJson(text.rect)},
                                   {"overflows", text.overflows}});
    }
    for (const Sight::Control& button : Sight::Buttons()) {
        answer["buttons"].push_back(
            {{"node", button.node->Path()}, {"text", button.text}, {"rect", ToJson(button.rect)}});
    }
    // The first push makes the array, so `hands` is missing from the answer when there is no hand.
    for (const Sight::Hand& hand : Sight::Hands()) {
        const Vec2 point = Flip(hand.point);
        answer["hands"].push_back({{"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}, {"taps", hand.taps}});
    }
    // Set even when nothing is left to find, so that an empty list in a level can be told from
    // being outside one, where the key is missing.
    if (Levels::IsInLevel()) {
        answer["targets"] = Json::array();
    }
    for (const Levels::Target& target : Levels::Targets()) {
        const Vec2 point = Flip(target.point);
        answer["targets"].push_back(
            {{"id", target.id}, {"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}, {"listed", target.listed}});
    }
    return answer;
}

// The positions are local ones, as the node holds them, and not the screen's pixels that Look
// gives. The lines are in the order in which ForEach visits the nodes.
Json DescribeTree(Node& top) {
    Json lines = Json::array();
    top.ForEach([&lines](const Node& node) {
        std::string line =
            fmt::format("{} at {:g},{:g} size {:g},{:g}{}", node.Path(), node.LocalPosition().x, node.LocalPosition().y,
                        node.Size().x, node.Size().y, node.IsActiveSelf() ? "" : " inactive");
        for (const auto& component : node.GetComponents()) {
            line += fmt::format(" {}{}", Registry::NameOf(*component), component->IsEnabled() ? "" : "(off)");
        }
        lines.push_back(line);
    });
    return lines;
}

} // namespace Driver
