#pragma once

#include "core/util/Prelude.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What the host tells each kind of scene. A text that the definition leaves out is empty, for the scene to default.

namespace Platform {
class Node;
class Sprite;
} // namespace Platform

namespace Com::Pelvanto::MatchObject {
struct MatchObjectConfig {
    /// Has a MatchObjectController on its root.
    std::shared_ptr<Platform::Node> controllerPrefab;
    std::string background;
    std::string backgroundAtlas;
    std::string panelAtlas;
};
} // namespace Com::Pelvanto::MatchObject

namespace Com::Pelvanto::Puzzle {
struct PuzzleConfig {
    /// Has a PieceDragController on its root.
    std::shared_ptr<Platform::Node> prefab;
    std::string background;
    std::string backgroundAtlas;
};
} // namespace Com::Pelvanto::Puzzle

namespace Com::Pelvanto::BookGame {
struct BookGameConfig {
    /// What is hidden between the pages.
    std::shared_ptr<Platform::Sprite> sprite;
    /// The sheet that hides it.
    std::optional<int> tagetPage;
    std::vector<std::shared_ptr<Platform::Sprite>> pages;
    std::string background;
    std::string backgroundAtlas;
};
} // namespace Com::Pelvanto::BookGame

namespace Com::Pelvanto::Clean {
struct CleanConfig {
    /// Has a CleanGameController on its root.
    std::shared_ptr<Platform::Node> prefab;
    std::string sound;
    std::string background;
    std::string backgroundAtlas;
};
} // namespace Com::Pelvanto::Clean

namespace Com::Pelvanto::MatchTwo {
struct MatchTwoConfig {
    std::string atlasName;
    int numberOfCards = 0;
    bool hasSecret = false;
    std::string background;
    std::string backgroundAtlas;
    std::string panel;
    int rows = 4;
};
} // namespace Com::Pelvanto::MatchTwo

namespace Com::Pelvanto::Globe {
struct GlobeConfig {
    std::string background;
};
} // namespace Com::Pelvanto::Globe

namespace Com::Pelvanto::Click {
struct ClickConfig {
    /// Has a BaseClickController on its root.
    std::shared_ptr<Platform::Node> prefab;
    std::string background;
    std::string backgroundAtlas;
};
} // namespace Com::Pelvanto::Click

namespace Com::Pelvanto::Pinata {
struct PinataConfig {
    std::string background;
};
} // namespace Com::Pelvanto::Pinata

namespace Com::Pelvanto::Organize {
struct OrganizeConfig {
    std::shared_ptr<Platform::Node> prefab;
    std::string background;
};
} // namespace Com::Pelvanto::Organize

namespace Com::Pelvanto::Nyra::MiniGame {
using MiniGameConfig =
    std::variant<std::monostate, MatchObject::MatchObjectConfig, Puzzle::PuzzleConfig, BookGame::BookGameConfig,
                 Clean::CleanConfig, MatchTwo::MatchTwoConfig, Globe::GlobeConfig, Click::ClickConfig,
                 Pinata::PinataConfig, Organize::OrganizeConfig>;
} // namespace Com::Pelvanto::Nyra::MiniGame
