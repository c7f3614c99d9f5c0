/*
 * Maps a mini-game's type and properties to what the host needs to run it: a scene name, a title,
 * an optional tutorial and a loaded config. The first three are plain lookups in constant tables
 * or in the model. LoadConfig is the asynchronous part: it picks a config by type, and awaits
 * prefabs or sprites where that type uses them. Optional properties go through Text and Number,
 * needed ones through Required, which throws. No state is kept between calls.
 */
#include "minigames/host/MiniGameKinds.h"

#include "content/assets/IAssetLoader.h"
#include "platform/render/Sprite.h"

#include <fmt/format.h>

#include <array>
#include <ranges>
#include <regex>

namespace Com::Pelvanto::Nyra::MiniGame::MiniGameKinds {

using namespace LevelSystem;
using namespace LevelSystem::MiniGameProps;
using PopupSystem::TutorialType;
using Revizidur::AssetSystem::IAssetLoader;

namespace {

// A type without a row here makes SceneOf throw, so a new type that has a scene needs a row here
// and a case in LoadConfig.
constexpr auto Scenes = std::to_array<std::pair<MiniGameType, const char*>>({
    {MiniGameType::MatchObject, "MatchObject"},
    {MiniGameType::Puzzle, "PuzzleGame"},
    {MiniGameType::TurnPage, "BookGame"},
    {MiniGameType::Cleaning, "CleanGame"},
    {MiniGameType::FindTwo, "MatchTwo"},
    {MiniGameType::GlobePoint, "GlobeGame"},
    {MiniGameType::Click, "ClickGame"},
    {MiniGameType::Pinata, "PinataGame"},
    {MiniGameType::Organize, "OrganizeGame"},
});

struct Lesson {
    int miniGameId;
    MiniGameType type;
    TutorialType tutorial;
};

// Both the id and the type have to match, so id 3000 brings up a tutorial only while that
// mini-game is a FindTwo.
constexpr auto Lessons = std::to_array<Lesson>({
    {0, MiniGameType::MatchObject, TutorialType::MatchObjectMiniGame},
    {3, MiniGameType::TurnPage, TutorialType::TurnPageMiniGame},
    {1002, MiniGameType::Cleaning, TutorialType::CleaningMiniGame},
    {3000, MiniGameType::FindTwo, TutorialType::FindTwoMiniGame},
    {3003, MiniGameType::GlobePoint, TutorialType::GlobePointMiniGame},
    {4000, MiniGameType::Click, TutorialType::ClickMiniGame},
    {101000, MiniGameType::Organize, TutorialType::Organize},
});

[[noreturn]] void ThrowNoScene(MiniGameType type) {
    throw std::invalid_argument(fmt::format("A mini-game of kind {} has no scene", static_cast<int>(type)));
}

// Gives an empty string for a missing property, so callers can't tell missing from empty.
std::string Text(const MiniGameModel& model, std::string_view key) {
    const MiniGamePropertyModel* property = model.FindProperty(key);
    return property != nullptr ? property->StringValue() : std::string();
}

// Keeps a missing property apart from a stored 0, which comes back as an optional holding 0.
std::optional<int> Number(const MiniGameModel& model, std::string_view key) {
    const MiniGamePropertyModel* property = model.FindProperty(key);
    return property != nullptr ? std::optional(property->IntValue()) : std::nullopt;
}

// Matches the whole text in any letter case and allows white space around it: " True " passes,
// while "true1", "1" and an empty text don't.
bool IsTrue(const std::string& text) {
    return std::regex_match(text, std::regex(R"(\s*true\s*)", std::regex::icase));
}

// Takes the model by value because the coroutine goes on after a suspension, when a caller's
// reference might be gone. The loader is a bare pointer and has to outlive the task.
Task<std::shared_ptr<Node>> LoadPrefab(MiniGameModel model, IAssetLoader* loader) {
    const std::string key = Required(model, PrefabName).StringValue();
    std::shared_ptr<Node> prefab = co_await loader->LoadPrefab(key);
    if (!prefab) {
        throw std::invalid_argument(key + " is not a template");
    }
    co_return prefab;
}

Task<BookGame::BookGameConfig> LoadBook(MiniGameModel model, IAssetLoader* loader) {
    BookGame::BookGameConfig book{.tagetPage = Number(model, TargetPage),
                                  .background = Text(model, Background),
                                  .backgroundAtlas = Text(model, BackgroundAtlas)};
    book.sprite = co_await loader->LoadAsset<Sprite>(Required(model, ImageName).StringValue());
    // Without a page atlas no pages are added and the page list isn't read; with one, the list
    // becomes required. Sprites are awaited one by one, so the pages keep the order of the list.
    // Names aren't trimmed: "a, b" asks for "a" and " b".
    if (const MiniGamePropertyModel* atlas = model.FindProperty(PageAtlas)) {
        for (const auto name : std::views::split(Required(model, Pages).StringValue(), ',')) {
            book.pages.push_back(co_await loader->LoadSprite(atlas->StringValue(), std::string_view(name)));
        }
    }
    co_return book;
}

MatchTwo::MatchTwoConfig ReadPairs(const MiniGameModel& model) {
    MatchTwo::MatchTwoConfig pairs{.atlasName = Required(model, AtlasName).StringValue(),
                                   .numberOfCards = Required(model, NumberOfCards).IntValue(),
                                   .hasSecret = IsTrue(Text(model, HasSecret)),
                                   .background = Text(model, Background),
                                   .backgroundAtlas = Text(model, BackgroundAtlas),
                                   .panel = Text(model, Panel)};
    // A missing row count leaves the config's own default in place.
    pairs.rows = Number(model, Rows).value_or(pairs.rows);
    return pairs;
}

} // namespace

std::string SceneOf(MiniGameType type) {
    for (const auto& [kind, scene] : Scenes) {
        if (kind == type) {
            return scene;
        }
    }
    ThrowNoScene(type);
}

std::string TitleOf(const MiniGameModel& model) {
    // A custom title is looked up only for these two types. For others, or when it is empty, the
    // title is the name of the type.
    const bool mayBeCustom = model.miniGameType == MiniGameType::Cleaning || model.miniGameType == MiniGameType::Click;
    const std::string custom = mayBeCustom ? Text(model, CustomTitle) : std::string();
    return custom.empty() ? std::string(EnumName(model.miniGameType)) : custom;
}

std::optional<TutorialType> TutorialOf(const MiniGameModel& model) {
    for (const Lesson& lesson : Lessons) {
        if (lesson.miniGameId == model.miniGameId && lesson.type == model.miniGameType) {
            return lesson.tutorial;
        }
    }
    return {};
}

Task<MiniGameConfig> LoadConfig(MiniGameModel model, IAssetLoader* loader) {
    const std::string background = Text(model, Background);
    const std::string atlas = Text(model, BackgroundAtlas);
    switch (model.miniGameType) {
    case MiniGameType::MatchObject:
        co_return MatchObject::MatchObjectConfig{co_await LoadPrefab(model, loader), background, atlas,
                                                 Text(model, PanelAtlas)};
    case MiniGameType::Puzzle:
        co_return Puzzle::PuzzleConfig{co_await LoadPrefab(model, loader), background, atlas};
    case MiniGameType::TurnPage:
        co_return co_await LoadBook(model, loader);
    case MiniGameType::Cleaning:
        co_return Clean::CleanConfig{co_await LoadPrefab(model, loader), Text(model, SoundName), background, atlas};
    case MiniGameType::FindTwo:
        co_return ReadPairs(model);
    case MiniGameType::GlobePoint:
        co_return Globe::GlobeConfig{background};
    case MiniGameType::Click:
        co_return Click::ClickConfig{co_await LoadPrefab(model, loader), background, atlas};
    case MiniGameType::Pinata:
        co_return Pinata::PinataConfig{background};
    case MiniGameType::Organize:
        co_return Organize::OrganizeConfig{co_await LoadPrefab(model, loader), background};
    // Types without a config end here, SendAnalysis among them, which the manager starts without a
    // scene.
    default:
        ThrowNoScene(model.miniGameType);
    }
}

const MiniGamePropertyModel& Required(const MiniGameModel& model, std::string_view key) {
    const MiniGamePropertyModel* property = model.FindProperty(key);
    if (property == nullptr) {
        throw std::invalid_argument(fmt::format("Mini-game {} has no \"{}\"", model.miniGameId, key));
    }
    return *property;
}

} // namespace Com::Pelvanto::Nyra::MiniGame::MiniGameKinds
