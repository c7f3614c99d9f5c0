/*
 * Runs the tutorials in the table below through the real game, once followed to the end and once
 * skipped at each step. Reach prepares the progress that makes a tutorial appear and waits for its
 * pointing hand; Make carries out one move and, if more follow, waits for the next hand. The
 * followed runs compare the tutorial's copied controls with the originals in three window sizes,
 * and the skipped runs check that the screen is usable again. Both read the result from the log of
 * service calls, which is emptied by reading.
 */
#include "core/config/PreferencesConstants.h"
#include "driver/Levels.h"
#include "driver/MiniGames.h"
#include "minigames/MiniGameData.h"
#include "minigames/organize/OrganizeController.h"
#include "minigames/organize/Piece.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "support/HomeTest.h"
#include "ui/popups/TutorialType.h"

namespace Com::Pelvanto::Nyra::Tutorial {
namespace {

using namespace Driver;
using Economy::BoosterType;
using enum PopupSystem::TutorialType;

// The length of `moves` sets how many steps a followed run takes and how many skipped runs there
// are; "th" is a tap and then a hold.
struct Lesson {
    PopupSystem::TutorialType type;
    /// What the hand asks for, in order: a tap, a hold or a stroke.
    std::string_view moves;
    /// What a tap must reach again after a skip.
    std::vector<std::string> buttons;
};

// The suite takes its test names from this output, so it must print nothing but letters, digits or
// underscores.
void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << EnumName(lesson.type);
}

const Lesson Lessons[] = {
    {HiddenObject, "tt", {"Hud/Pause"}},
    {Hint, "tt", {"Hud/Pause"}},
    {Difference, "tt", {"Hud/Pause", "HintButton"}},
    {ObjectImage, "th", {"Hud/Pause", "HintButton"}},
    {DisableObjectName, "tt", {"Hud/Pause", "HintButton"}},
    {DoubleGain, "tt", {"Hud/Pause", "HintButton"}},
    {Clue, "tt", {"Strip/Gold", "EpisodePlayButton", "MiniGames/Close"}},
    {SpeedUp, "tt", {"Strip/Gold", "EpisodePlayButton", "MiniGames/Close"}},
    {MetaGame, "ttttt", {"Strip/Gold", "SettingsButton", "MansionButton", "ContinueButton"}},
    {Box, "tt", {"Strip/Gold", "BottomLayout/BoxButton", "MetaDrawerButton"}},
    {DailyChallenge, "ttt", {"Strip/Gold", "SettingsButton", "DailyChallengeButton"}},
    {MatchObjectMiniGame, "t", {"Pause", "MatchObjectView (0)"}},
    {ClickMiniGame, "t", {"Pause", "Locked"}},
    {FindTwoMiniGame, "tt", {"Pause"}},
    {TurnPageMiniGame, "s", {"Pause"}},
    {CleaningMiniGame, "s", {"Pause"}},
    {GlobePointMiniGame, "st", {"Pause"}},
    {Organize, "st", {"Pause"}},
};

class EveryTutorialTest : public Testing::HomeTest {
protected:
    /// Ends when the hand asks for the first move.
    void Reach(PopupSystem::TutorialType type) {
        Driver::Levels::PassBootGate(*game);
        Levels().MetaGameIntroDialogRead(0);
        // Fields left out keep their defaults, so Hint starts the default level. A type found
        // neither here nor among the mini-games is taught at home.
        const std::map<PopupSystem::TutorialType, Driver::Levels::Choice> levels = {
            {HiddenObject, {.clue = true}},
            {Hint, {}},
            {Difference, {.episode = 1, .clue = true}},
            {ObjectImage, {.level = 2, .boosters = {BoosterType::ObjectImage}}},
            {DisableObjectName, {.level = 2, .boosters = {BoosterType::DisableObjectName}}},
            {DoubleGain, {.level = 2, .boosters = {BoosterType::DoubleGain}}}};
        const std::map<PopupSystem::TutorialType, int> miniGames = {
            {MatchObjectMiniGame, 0},   {TurnPageMiniGame, 3}, {CleaningMiniGame, 1002}, {FindTwoMiniGame, 3000},
            {GlobePointMiniGame, 3003}, {ClickMiniGame, 4000}, {Organize, 101000}};
        if (levels.contains(type)) {
            Driver::Levels::Start(*game, levels.at(type));
        } else if (miniGames.contains(type)) {
            MiniGames::Start(*game, miniGames.at(type));
        } else {
            ComeHomeFor(type);
        }
        Play({.popup = "TutorialPopup"});
        // The popup can be open before its hand shows, so the hand is waited for separately and
        // then given half a second to settle.
        ASSERT_TRUE(game->RunUntil([] { return !Sight::Hands().empty(); }));
        game->Wait(0.5);
    }

    /// With `more`, ends when the hand asks for the next move.
    void Make(char move, bool more) {
        // Needs a hand on screen, and has to be read before the move, which may take the hand
        // away. Holds count as taps here; only a stroke does not.
        const Sight::Hand hand = Sight::Hands().at(0);
        ASSERT_EQ(hand.taps, move != 's');
        if (move == 't') {
            game->Tap(hand.point);
        } else if (move == 'h') {
            // A drag that starts and ends at the same point is a press held for 0.6 seconds.
            game->Drag({hand.point, hand.point}, 0.6);
        } else if (!more) {
            Play({.button = "Pause"});
        }
        game->Wait(0.6);
        if (more) {
            Play({.hand = true});
            game->Wait(0.3);
        }
    }

    // The log also holds calls from other popups, so only those whose name starts with
    // TutorialPopup_ count. Reading empties it, so a test can ask only once.
    std::vector<std::string> Outcomes() {
        std::vector<std::string> outcomes;
        for (const ServiceCall& call : game->GetEngine().standIns.TakeCalls()) {
            if (call.call == "AutoPopup" && call.args.value("Popup", "").starts_with("TutorialPopup_")) {
                outcomes.push_back(call.args.value("Confirm", ""));
            }
        }
        return outcomes;
    }

private:
    void ComeHomeFor(PopupSystem::TutorialType type) {
        // SpeedUp needs three clues found and the mini-games of the first two completed, which
        // leaves the third open. The other lessons need one clue with its mini-game still to play.
        const int clues = type == SpeedUp ? 3 : 1;
        for (int clue = 0; clue < clues; ++clue) {
            // The previous clue's mini-game is completed before the next clue is found, so the
            // last one found always keeps its mini-game unplayed.
            if (clue > 0) {
                Levels().CompleteMiniGame(Levels().GetMiniGame(0, 0, clue - 1));
            }
            Levels().SecretObjectFound(0, 0, Levels().GetEpisode(0, 0).secretObjects.at(clue));
            Levels().CompleteLevel(Levels().GetClueLevel(0, 0, clue));
        }
        if (type == MetaGame) {
            Levels().CompleteLevel(Levels().GetLevel(0, 0, 0));
        } else if (type == DailyChallenge) {
            Util::Config::ConfigManager::Get().SetInt(
                Util::Constants::PreferencesConstants::ProgressFeatureDailyChallengePrefs, 1);
        } else if (type == Box) {
            Levels().MetaGameLevelDialogRead(0, 0);
            Levels().FixObject(0, 0, 3);
            Give(Economy::CurrencyType::BasicBox, 1);
        }
        Arrive();
        // If something else is on top, the tutorial waits on another tab: the popups are closed
        // and the tab is opened by its button.
        if (Sight::TopPopup(*game) != "TutorialPopup") {
            CloseAllPopups();
            Tap(type == Box ? "MansionButton" : "ContinueButton");
        }
    }
};

/// Where a control or a sprite of the live screen is drawn, by each camera that shows it.
std::vector<Rect> PlacesOf(Node& node) {
    const auto* sprite = node.Get<SpriteRenderer>();
    if (sprite == nullptr) {
        // A node without a sprite belongs to a canvas and has a single place.
        return {Canvas::ScreenRect(node)};
    }
    std::vector<Rect> places;
    for (const Camera* camera : Camera::All()) {
        // World bounds are projected corner by corner, and a sprite gets one place for each
        // camera.
        places.push_back(Rect::FromCorners(camera->WorldToScreen(Vec3(sprite->Bounds().Min(), 0)),
                                           camera->WorldToScreen(Vec3(sprite->Bounds().Max(), 0))));
    }
    return places;
}

// A copy's name begins with that of its original, so "BoxButton(Clone)" would match "BoxButton".
// The name alone is not enough: some place of the original must also agree with the copy.
bool CoversItsOriginal(Node& copy) {
    const Rect drawn = Canvas::ScreenRect(copy);
    const auto isSame = [&](const Rect& place) {
        // Rounding is forgiven: centres may lie less than one pixel apart, and sizes may differ by
        // one pixel on both axes (a distance of 1.41) but not by two on one axis.
        return glm::distance(place.Center(), drawn.Center()) < 1 && glm::distance(place.Size(), drawn.Size()) < 2;
    };
    const auto isOriginal = [&](Node& node) {
        return &node != &copy && copy.Name().starts_with(node.Name()) && std::ranges::any_of(PlacesOf(node), isSame);
    };
    // The original may live in the loaded scene or among the persistent nodes, so both are
    // searched.
    return World::Get().Scene().Search(isOriginal) != nullptr ||
           World::Get().Persistent().Search(isOriginal) != nullptr;
}

void ExpectAllInPlace() {
    const Rect screen = Rect::FromCorners(Vec2(0), Screen::Get().Size());
    std::vector<Node*> offered = World::Get().Find("CreatedViews")->CopyChildren();
    for (Node* copy : offered) {
        EXPECT_TRUE(CoversItsOriginal(*copy)) << copy->Name();
    }
    if (Node* next = World::Get().Find("TutorialNext")) {
        // While this button shows, it is what a tap has to hit, so it replaces the copies as the
        // hand's goal. The copies have been checked by then.
        offered = {next};
    }
    for (const Sight::Hand& hand : Sight::Hands()) {
        const auto isUnderHand = [&](const Node* node) { return Canvas::ScreenRect(*node).Contains(hand.point); };
        // A stroke's hand moves, so its point is not held to the screen or to a control.
        EXPECT_TRUE(!hand.taps || screen.Contains(hand.point));
        EXPECT_TRUE(!hand.taps || offered.empty() || std::ranges::any_of(offered, isUnderHand));
    }
}

class FollowedTutorialTest : public EveryTutorialTest, public ::testing::WithParamInterface<Lesson> {};

TEST_P(FollowedTutorialTest, KeepsToTheRealControlsInEveryWindowAndIsCompleted) {
    const Lesson& lesson = GetParam();
    Reach(lesson.type);
    for (size_t move = 0; move < lesson.moves.size(); ++move) {
        // The shapes run from about 1.33 to 2.17 in width over height. The move itself is then
        // made in the last size, 1024x768.
        for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1300, 600), std::pair(1024, 768)}) {
            SCOPED_TRACE(fmt::format("move {} at {}x{}", move, width, height));
            Screen::Get().Resize(width, height);
            game->Wait(0.2);
            ExpectAllInPlace();
        }
        // For "th" the first call waits for another hand and the second does not, since no move
        // follows it.
        Make(lesson.moves[move], move + 1 < lesson.moves.size());
    }
    EXPECT_THAT(Outcomes(), ::testing::ElementsAre("WaitingUserInput", "Complete"));
}

INSTANTIATE_TEST_SUITE_P(Each, FollowedTutorialTest, ::testing::ValuesIn(Lessons), ::testing::PrintToStringParamName());

TEST_F(EveryTutorialTest, TheClutterLessonPointsAtTheLetterOnlyOnceATapThereReachesIt) {
    Reach(Organize);
    const auto& heap = *World::Get().FindFirst<Organize::OrganizeController>();
    const Vec2 from = Sight::ToScreen(heap.Pieces().back()->GetNode()).value();
    // This drag answers the lesson's first move, the stroke, so that the tap on the letter is what
    // comes next.
    game->Drag({from, from + Vec2(40, 0)}, 0.3);
    game->Wait(0.5);

    // Few enough pieces lie on the letter for it to be taken, but one covers its middle.
    Organize::Piece& onTop = *heap.Pieces().front();
    for (const Ref<Organize::Piece>& piece : heap.Pieces()) {
        piece->GetNode().SetLocalPosition(Vec2(-6, 0));
    }
    // Done after the loop, which has shifted this piece aside with the others.
    onTop.GetNode().SetPosition(heap.Target().GetNode().Position());
    game->Wait(1);
    EXPECT_TRUE(heap.Target().IsUncovered());
    // The letter counts as uncovered, but a tap at its middle would land on the piece, so no hand
    // may show yet.
    EXPECT_THAT(Sight::Hands(), ::testing::IsEmpty());

    onTop.GetNode().SetLocalPosition(Vec2(-6, 0));
    ASSERT_TRUE(game->RunUntil([] { return !Sight::Hands().empty(); }));
    game->Wait(0.5);
    game->Tap(Sight::Hands().at(0).point);
    game->Wait(3);
    EXPECT_TRUE(MiniGame::MiniGameData::Get().IsCompleted());
}

/// A lesson, and how many of its moves are made before the skip.
using Skip = std::pair<Lesson, size_t>;

// Gives one case for each move, skipped just before it: the five moves of MetaGame give skips
// after 0 to 4 moves. The 18 lessons make 36 cases.
std::vector<Skip> Skips() {
    std::vector<Skip> skips;
    for (const Lesson& lesson : Lessons) {
        for (size_t moves = 0; moves < lesson.moves.size(); ++moves) {
            skips.emplace_back(lesson, moves);
        }
    }
    return skips;
}

class SkippedTutorialTest : public EveryTutorialTest, public ::testing::WithParamInterface<Skip> {};

TEST_P(SkippedTutorialTest, GivesTheScreenBack) {
    const auto& [lesson, moves] = GetParam();
    Reach(lesson.type);
    // With "ttt" and 2, two taps are made and the skip comes as the hand asks for the third. At
    // least one move is left, so waiting for another hand is right each time.
    for (const char move : lesson.moves.substr(0, moves)) {
        Make(move, true);
    }
    Tap("TutorialSkip");
    game->Wait(2);
    EXPECT_THAT(Outcomes(), ::testing::ElementsAre("WaitingUserInput", "Skip"));
    EXPECT_FALSE(Popups().IsPopupActive("TutorialPopup"));
    // No button may stay faded out by the tutorial once it is gone.
    for (const Sight::Control& button : Sight::Buttons()) {
        EXPECT_GT(CanvasGroup::AlphaOf(*button.node), 0) << button.node->Path();
    }
    // An EpisodePopup on top stays open for the search below; with anything else on top, the
    // popups are closed so that they do not cover the buttons.
    if (Sight::TopPopup(*game) != "EpisodePopup") {
        CloseAllPopups();
    }
    for (const std::string& button : lesson.buttons) {
        EXPECT_TRUE(Sight::FindButton(button)) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, SkippedTutorialTest, ::testing::ValuesIn(Skips()), [](const auto& each) {
    // Test names must be unique, and the number of moves tells the cases of one lesson apart.
    return fmt::format("{}{}", each.param.first.type, each.param.second);
});

} // namespace
} // namespace Com::Pelvanto::Nyra::Tutorial
