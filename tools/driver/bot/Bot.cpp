/*
 * Plays by turns: look at the screen, find the tactic registered for it, let it make one move.
 * Tactics enter a shared map through AddTactic while static objects are initialised, and Move
 * looks them up by the top popup's key or else the scene's name. Play repeats this until the goal
 * holds, and throws when time or moves run out.
 */
#include "driver/bot/Bot.h"

#include "driver/Look.h"
#include "driver/Progress.h"
#include "driver/Sight.h"

#include <algorithm>

namespace Driver {
namespace {

constexpr double SecondsBetweenMoves = 0.25;
// With a pause of 0.25 seconds before each move, this allows some 300 seconds without a new
// fingerprint or a call of NoteProgress.
constexpr int MostMovesWithoutProgress = 1200;

// A local static, because tactics register from static initialisers of other files, whose order is
// not fixed. The keys are views, so each name must outlive the map, as the macro's literals do.
std::map<std::string_view, Bot::Tactic>& Tactics() {
    static std::map<std::string_view, Bot::Tactic> tactics;
    return tactics;
}

} // namespace

// The first tactic for a screen stays; a second one is refused with false.
bool Bot::AddTactic(std::string_view screen, Tactic tactic) {
    return Tactics().emplace(screen, tactic).second;
}

void Bot::Play(GameSession& game, const Condition& goal, double timeout) {
    Bot bot(game, goal);
    // Time spent suspended is the player's own, and does not count.
    const auto lastFrame =
        FrameLoop::Get().FrameCount() + static_cast<std::int64_t>(timeout / GameSession::FrameSeconds);
    std::string progress;
    while (!game.RunUntil([&] { return goal.Holds(game); }, SecondsBetweenMoves)) {
        if (std::string now = Progress::Fingerprint(game); now != progress) {
            progress = std::move(now);
            bot.NoteProgress();
        }
        if (FrameLoop::Get().FrameCount() > lastFrame || ++bot.movesWithoutProgress > MostMovesWithoutProgress) {
            throw std::runtime_error("The bot gets no further: " + Look(game).dump());
        }
        bot.Move();
    }
}

bool Bot::TapAny(std::initializer_list<std::string_view> pathEnds) {
    return std::ranges::any_of(pathEnds, [this](std::string_view pathEnd) {
        const std::optional<Sight::Control> button = Sight::FindButton(pathEnd);
        if (button) {
            game.Tap(button->point);
        }
        return button.has_value();
    });
}

void Bot::PlayScene() {
    if (const auto tactic = Tactics().find(World::Get().SceneName()); tactic != Tactics().end()) {
        tactic->second(*this);
    }
}

void Bot::Dismiss() {
    if (TapAny({"Agree", "Claim", "Collect", "Continue", "Next", "Close", "Ok", "Skip"})) {
        return;
    }
    if (const std::vector<Sight::Control> buttons = Sight::Buttons(); !buttons.empty()) {
        game.Tap(buttons.back().point);
    }
}

void Bot::Move() {
    if (Sight::IsStandInAsking()) {
        TapAny({"StandInCancel", "StandInDeny", "StandInClose"});
        return;
    }
    if (Sight::IsLoading(game)) {
        return;
    }
    const std::vector<std::string> popups = Sight::Popups(game);
    // The last key is the top popup's, even while it is still opening. Without a tactic it is
    // dismissed only once TopPopup names it, and not when it is the popup that the goal asks for.
    const auto tactic = Tactics().find(popups.empty() ? World::Get().SceneName() : popups.back());
    if (tactic != Tactics().end()) {
        tactic->second(*this);
    } else if (!Sight::TopPopup(game).empty() && Sight::TopPopup(game) != goal.popup) {
        Dismiss();
    }
}

NYRA_TACTIC(Intro, [](Bot& bot) { bot.TapAny({"Skip"}); })

} // namespace Driver
