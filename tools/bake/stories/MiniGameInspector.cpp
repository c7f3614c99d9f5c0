/*
 * Collects the faults of one mini-game: properties that name missing assets, and templates or
 * scenes that do not fit its kind. `Faults` creates a short-lived inspector, runs the tests common
 * to all kinds, then those of the one kind, and hands over the list. `Text`, `Required` and
 * `Number` read properties, and `Template` loads the prefab with the controller the kind needs.
 * Failed tests are recorded through `Expect`, which also returns its result, so that a caller can
 * stop where later tests would make no sense.
 */
#include "bake/stories/MiniGameInspector.h"

#include "core/util/FindBy.h"
#include "minigames/MiniGameConfigs.h"
#include "minigames/clean/CleanGameController.h"
#include "minigames/click/ClickController.h"
#include "minigames/matchobject/MatchObjectController.h"
#include "minigames/matchobject/MatchObjectView.h"
#include "minigames/organize/OrganizeController.h"
#include "minigames/puzzle/PieceDragController.h"
#include "minigames/scene/MiniGameBackground.h"
#include "platform/physics/Collider.h"
#include "platform/ui/PageBook.h"
#include "progression/definitions/MiniGameProps.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ranges>

namespace Bake {

using namespace Com::Pelvanto;
using namespace Nyra::LevelSystem;
using namespace MiniGameProps;
using Nyra::Util::FindBy;
using Platform::Node;

namespace {

/// The tutorials know these mini-games by their ids.
constexpr auto TaughtMiniGames = std::to_array<std::pair<int, MiniGameType>>({{0, MiniGameType::MatchObject},
                                                                              {2, MiniGameType::SendAnalysis},
                                                                              {3, MiniGameType::TurnPage},
                                                                              {1002, MiniGameType::Cleaning},
                                                                              {3000, MiniGameType::FindTwo},
                                                                              {3003, MiniGameType::GlobePoint},
                                                                              {4000, MiniGameType::Click},
                                                                              {101000, MiniGameType::Organize}});

// The same id as the TurnPage entry in the table above; the two have to change together.
constexpr int TaughtBook = 3;
constexpr int TaughtHeap = 101000;
// The name that `prefabName` must have in mini-game 101000, the Organize entry of the table.
constexpr std::string_view TaughtHeapTemplate = "Story_1_Episode_1_Organize";
/// A book lies open at sheet 1.
constexpr int FirstHidingSheet = 2;
// With 5 sheets, the target may be sheet 2, 3 or 4.
constexpr int LeastSheets = 5;

} // namespace

std::vector<std::string> MiniGameInspector::Faults(const BakedContent& content, const MiniGameData& miniGame) {
    MiniGameInspector inspector(content, miniGame);
    inspector.InspectCommon();
    inspector.InspectKind();
    // A member of a local object is not moved on return by itself, so `std::move` spares a copy of
    // the list.
    return std::move(inspector.faults);
}

void MiniGameInspector::InspectCommon() {
    for (const auto& [id, type] : TaughtMiniGames) {
        // An entry constrains only the mini-game with its own id; a mini-game that is not in the
        // table passes them all.
        Expect(miniGame.miniGameId != id || miniGame.miniGameType == type,
               "it has a tutorial, so its kind cannot change");
    }
    // The title, the sound and the background are optional: an empty text skips the test, and a
    // given one must exist.
    if (const std::string title = Text(CustomTitle); !title.empty()) {
        Expect(content.HasTag(title), "there is no text " + title);
    }
    if (const std::string sound = Text(SoundName); !sound.empty()) {
        Expect(content.HasAsset(sound, AssetType::Audio), "there is no sound " + sound);
    }
    const std::string atlas = Text(BackgroundAtlas);
    const bool hasCommonBackground = miniGame.miniGameType == MiniGameType::GlobePoint ||
                                     miniGame.miniGameType == MiniGameType::Pinata ||
                                     miniGame.miniGameType == MiniGameType::Organize;
    Expect(atlas.empty() || !hasCommonBackground, "this kind takes no `backgroundAtlas`");
    if (const std::string background = Text(Background); !background.empty()) {
        // A background without an atlas of its own is sought in the common atlas.
        ExpectSprite(atlas.empty() ? Nyra::MiniGame::MiniGameBackground::CommonAtlas : atlas, background);
    }
}

// Kinds without a case of their own, such as GlobePoint and Pinata, get only the common tests. For
// Puzzle and Cleaning it is enough that the template has the right controller at its root, so the
// returned node is dropped.
void MiniGameInspector::InspectKind() {
    switch (miniGame.miniGameType) {
    case MiniGameType::SendAnalysis:
        return InspectAnalysis();
    case MiniGameType::MatchObject:
        return InspectMatch();
    case MiniGameType::TurnPage:
        return InspectBook();
    case MiniGameType::FindTwo:
        return InspectPairs();
    case MiniGameType::Click:
        return InspectClicks();
    case MiniGameType::Organize:
        return InspectHeap();
    case MiniGameType::Puzzle:
        Template<Puzzle::PieceDragController>();
        return;
    case MiniGameType::Cleaning:
        Template<Clean::CleanGameController>();
        return;
    default:
        return;
    }
}

void MiniGameInspector::InspectAnalysis() {
    const auto* duration = FindBy(miniGame.properties, &MiniGamePropertyData::key, Duration);
    // The kind follows from how the number is written: 120 is stored as Int and fails, 120.0 is
    // stored as Float and passes.
    Expect(duration != nullptr && duration->valueType == ValueType::Float, "it needs a `duration` such as 120.0");
}

void MiniGameInspector::InspectMatch() {
    if (const auto board = Template<MatchObject::MatchObjectController>()) {
        const auto answers = board->GetAllInChildren<MatchObject::MatchObjectView>(true);
        // Being correct and having this name must go together, so a second correct answer under
        // another name fails, and so does a wrong answer under this one.
        const auto isMarkedWell = [](const MatchObject::MatchObjectView* answer) {
            return answer->IsCorrect() == (answer->GetNode().Name() == "MatchObjectView (0)");
        };
        // `all_of` alone would pass for a board without answers, or for one whose answers are all
        // wrong and named otherwise; `any_of` rules that out.
        Expect(std::ranges::any_of(answers, &MatchObject::MatchObjectView::IsCorrect) &&
                   std::ranges::all_of(answers, isMarkedWell),
               "its one right answer must be \"MatchObjectView (0)\"");
    }
}

void MiniGameInspector::InspectBook() {
    if (std::string image = Required(ImageName); !image.empty()) {
        // Turns the form "Atlas[Name]" into the sprite key "Atlas/Name". A text without brackets
        // is looked up unchanged.
        std::ranges::replace(image, '[', '/');
        std::erase(image, ']');
        Expect(content.HasSprite(image), "there is no sprite " + image);
    }
    // `Pages` is needed only when an atlas is given. The names are split at commas and not
    // trimmed, so "a,b" asks for the sprites "a" and "b", while a space after the comma would
    // become part of the name.
    if (const std::string atlas = Text(PageAtlas); !atlas.empty()) {
        const std::string pages = Required(Pages);
        for (const auto page : std::views::split(pages, ',')) {
            ExpectSprite(atlas, std::string_view(page));
        }
    }
    const auto scene = content.Read<Node>("BookGame");
    // `book` points into `scene`, which therefore has to live on. If the scene or the book is
    // missing, the count is 0 and the test below reports it.
    const auto* book = scene ? scene->GetInChildren<Platform::PageBook>(true) : nullptr;
    const auto sheets = book != nullptr ? std::ssize(book->Sheets()) : 0;
    Expect(sheets >= LeastSheets, fmt::format("BookGame needs a book of {} sheets or more", LeastSheets));
    if (const std::optional<int> target = Number(TargetPage)) {
        // The tutorial turns one sheet of a copy, which would miss the clue.
        const int first = FirstHidingSheet + (miniGame.miniGameId == TaughtBook ? 1 : 0);
        // Sheets count from 0, so the last valid target is one less than their number. With 6
        // sheets the range is 2 to 5, and 3 to 5 for the taught book.
        Expect(*target >= first && *target < sheets,
               fmt::format("`{}` must be from {} to {}", TargetPage, first, sheets - 1));
    }
}

void MiniGameInspector::InspectPairs() {
    const std::string atlas = Required(AtlasName);
    const int pairs = Number(NumberOfCards).value_or(0);
    // `Expect` stands first so that a missing number is reported even when the atlas is missing
    // too. Without either of them there are no sprite names to test.
    if (!Expect(pairs > 0, "it needs a `numberOfCards`") || atlas.empty()) {
        return;
    }
    ExpectSprite(atlas, "Back");
    // The faces are named by number: 3 pairs need the sprites "0", "1" and "2", besides "Back".
    for (int pair = 0; pair < pairs; ++pair) {
        ExpectSprite(atlas, std::to_string(pair));
    }
    if (Text(HasSecret) == "true") {
        ExpectSprite(atlas, "Secret");
    }
    const int rows = Number(Rows).value_or(MatchTwo::MatchTwoConfig().rows);
    // `numberOfCards` counts pairs, so twice as many cards lie on the table: 6 pairs fill 4 rows
    // with 12 cards, but 7 pairs leave 2 of 14 over. Testing `rows > 0` first prevents a division
    // by zero.
    Expect(rows > 0 && 2 * pairs % rows == 0, "its cards must fill their `rows`");
}

void MiniGameInspector::InspectClicks() {
    if (const auto root = Template<Click::BaseClickController>()) {
        for (const auto* sequence : root->GetAllInChildren<Click::ClickController>(true)) {
            // The test applies to each sequence found below the root, so one that is too short is
            // reported even beside longer ones.
            Expect(sequence->StepCount() >= 2, "it needs two steps or more");
        }
    }
}

void MiniGameInspector::InspectHeap() {
    Expect(miniGame.miniGameId != TaughtHeap || Text(PrefabName) == TaughtHeapTemplate,
           fmt::format("its tutorial looks for the template {}", TaughtHeapTemplate));
    if (const auto root = Template<Organize::OrganizeController>()) {
        // `Template` has already found the controller at the root, so `Require` has one to return.
        // `heap` and `target` refer into the tree that `root` keeps alive.
        const auto& heap = root->Require<Organize::OrganizeController>();
        const auto& target = heap.Target().GetNode().Require<Platform::Collider>();
        // Only pieces with a fixed place count, however many others overlap the target.
        const auto covers = [&](const Platform::Ref<Organize::Piece>& piece) {
            return piece->HasFixedPlace() && piece->GetNode().Require<Platform::Collider>().Overlaps(target);
        };
        // The comparison is strict: if `MostOverlaps` were 2, two covering pieces would fail and
        // three would pass.
        Expect(std::ranges::count_if(heap.Pieces(), covers) > Organize::TargetPiece::MostOverlaps,
               fmt::format("more than {} pieces must have fixed places on its target",
                           Organize::TargetPiece::MostOverlaps));
    }
}

template <class Controller>
std::shared_ptr<Node> MiniGameInspector::Template() {
    // The `&&` chain stops at the first failure, so a bad template adds one fault: `Required`
    // reports an empty key, and the next two steps report a missing template and a wrong
    // controller. It also keeps `Get` from being called on a null root.
    const std::string key = Required(PrefabName);
    const std::shared_ptr<Node> root = content.Read<Node>(key);
    const bool fits = !key.empty() && Expect(root != nullptr, "there is no template " + key) &&
                      Expect(root->Get<Controller>() != nullptr, key + " is a template for another kind");
    return fits ? root : nullptr;
}

// The value comes back as text whatever its `valueType`. A property given as an empty text looks
// the same as one that is absent.
std::string MiniGameInspector::Text(std::string_view key) const {
    const auto* property = FindBy(miniGame.properties, &MiniGamePropertyData::key, key);
    return property != nullptr ? property->value : std::string();
}

// Still returns the empty text after filing the fault, so callers test for it before they build a
// key from it.
std::string MiniGameInspector::Required(std::string_view key) {
    std::string text = Text(key);
    Expect(!text.empty(), fmt::format("it needs the property `{}`", key));
    return text;
}

// An absent property gives no value and no fault; one of another kind gives no value and a fault.
// Only a property of kind Int reaches `stoi`.
std::optional<int> MiniGameInspector::Number(std::string_view key) {
    const auto* property = FindBy(miniGame.properties, &MiniGamePropertyData::key, key);
    if (property == nullptr ||
        !Expect(property->valueType == ValueType::Int, fmt::format("`{}` must be a whole number", key))) {
        return std::nullopt;
    }
    return std::stoi(property->value);
}

void MiniGameInspector::ExpectSprite(std::string_view atlas, std::string_view name) {
    const std::string sprite = fmt::format("{}/{}", atlas, name);
    Expect(content.HasSprite(sprite), "there is no sprite " + sprite);
}

// Puts the id in front of the sentence and returns `holds` unchanged, which lets conditions chain
// on it.
bool MiniGameInspector::Expect(bool holds, std::string_view otherwise) {
    if (!holds) {
        faults.push_back(fmt::format("mini-game {}: {}", miniGame.miniGameId, otherwise));
    }
    return holds;
}

} // namespace Bake
