/*
 * Plays at random and checks that the game can still be played afterwards. Act draws one action by
 * weight and lets a few frames pass; Recover puts the network and the services right and demands
 * that the game take a tap again. RunMonkey alternates the two. The monkey's draws come from one
 * seeded generator, so their order matters for repeating a run.
 */
#include "driver/Monkey.h"

#include "driver/Levels.h"
#include "driver/Look.h"
#include "driver/Sight.h"
#include "driver/bot/Bot.h"

namespace Driver {
namespace {

constexpr std::array Services{"backend",   "remoteConfig", "accounts", "leaderboards", "facebook",
                              "playGames", "store",        "ads",      "downloads",    "web"};
// LocalArea is there twice, so that half of the picks bring the good network back.
constexpr std::array Networks{Reachability::NotReachable, Reachability::CarrierData, Reachability::LocalArea,
                              Reachability::LocalArea};
constexpr int ActionsBetweenChecks = 250;
constexpr double Patience = 60;

} // namespace

void Monkey::Act() {
    struct Choice {
        int percent;
        void (Monkey::*act)();
    };
    // The percentages must add up to 100. With less, a high roll would get past the last entry,
    // and `choice` would point beyond the table.
    static constexpr auto Choices = std::to_array<Choice>({
        {40, &Monkey::TapButton},
        {10, &Monkey::TapTarget},
        {12, &Monkey::TapAnywhere},
        {8, &Monkey::DoubleTap},
        {5, &Monkey::TapTwoButtons},
        {2, &Monkey::Hold},
        {7, &Monkey::Drag},
        {2, &Monkey::Pinch},
        {1, &Monkey::TurnWheel},
        {6, &Monkey::Linger},
        {2, &Monkey::LookAway},
        {1, &Monkey::ChangeNetwork},
        {3, &Monkey::ChangeService},
        {1, &Monkey::MakeAllWell},
    });
    // Each entry takes its share off the roll until it falls below zero: 55 goes to 15, 5 and then
    // -7, which picks TapAnywhere.
    int roll = random.Range(0, 100);
    const Choice* choice =
        std::ranges::find_if(Choices, [&roll](const Choice& next) { return (roll -= next.percent) < 0; });
    (this->*choice->act)();
    game.RunFrames(random.Range(0, 20));
}

void Monkey::Recover() {
    MakeAllWell();
    const auto takesTaps = [this] {
        const bool isFree = !Sight::IsLoading(game) && !Sight::IsBlocked(game);
        return (isFree || Sight::IsStandInAsking()) && Sight::AnyButton(random);
    };
    if (game.RunUntil(takesTaps, Patience)) {
        return;
    }
    // Some screens want a gesture before they offer a button again, such as a heap to clear; a player would see that.
    try {
        // The bot plays until the same test passes. If it gives up with a runtime_error, that is
        // replaced by one that shows the screen.
        Bot::Play(game, {.custom = takesTaps}, Patience);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("The game is stuck: " + Look(game).dump());
    }
}

Vec2 Monkey::AnyPoint() {
    // The braces fix the order of the draws, x before y; plain arguments would leave it to the
    // compiler.
    return engine.screen.Size() * Vec2{random.Value(), random.Value()};
}

Vec2 Monkey::AnyButton() {
    const std::optional<Sight::Control> button = Sight::AnyButton(random);
    // Without a button within reach it falls back to any point, so that the actions built on it
    // still do something.
    return button ? button->point : AnyPoint();
}

void Monkey::TapButton() {
    game.Tap(AnyButton());
}

void Monkey::TapTarget() {
    std::vector<Levels::Target> targets = Levels::Targets();
    // Outside a level the list is empty, and the tap goes to a button instead.
    std::erase_if(targets, [](const Levels::Target& target) { return !target.listed; });
    game.Tap(targets.empty() ? AnyButton() : random.Pick(targets).point);
}

void Monkey::TapAnywhere() {
    game.Tap(AnyPoint());
}

void Monkey::DoubleTap() {
    const Vec2 point = AnyButton();
    game.Tap(point);
    game.Tap(point);
}

void Monkey::TapTwoButtons() {
    Input& input = engine.interface.input;
    // Both points are chosen before the first tap, so the second one lands even where the first
    // has just opened something over it. Input is used directly because GameSession::Tap would run
    // frames with the finger down.
    for (const Vec2& point : {AnyButton(), AnyButton()}) {
        input.Press(0, point);
        input.Lift(0, point);
        // Both may fall within one frame, as they do when a frame is slow.
        game.RunFrames(random.Range(0, 2));
    }
}

void Monkey::Hold() {
    const Vec2 point = AnyButton();
    game.Drag({point, point}, random.Range(0.3F, 1.5F));
}

void Monkey::Drag() {
    game.Drag({AnyPoint(), AnyPoint()}, random.Range(0.05F, 0.6F));
}

void Monkey::Pinch() {
    const Vec2 center = AnyPoint();
    const float from = random.Range(20.0F, 400.0F);
    game.Pinch(center, from, random.Range(20.0F, 400.0F), 0.3);
}

void Monkey::TurnWheel() {
    engine.interface.input.TurnWheel(random.Range(-5.0F, 5.0F));
}

void Monkey::Linger() {
    game.Wait(random.Range(0.5F, 3.0F));
}

// Suspend runs a frame after resuming, so the game has one frame awake but without focus before
// the focus returns. Up to an hour passes on the clock.
void Monkey::LookAway() {
    engine.loop.SetFocused(false);
    game.Suspend(random.Range(0.0F, 3600.0F));
    engine.loop.SetFocused(true);
}

void Monkey::ChangeNetwork() {
    engine.network.SetReachability(random.Pick(Networks));
}

void Monkey::ChangeService() {
    const char* service = random.Pick(Services);
    game.Script(service, random.Pick(EnumValues<ServiceMode>()));
}

void Monkey::MakeAllWell() {
    engine.network.SetReachability(Reachability::LocalArea);
    // ChangeService picks from the same list, so whatever it has changed is put right here.
    for (const char* service : Services) {
        game.Script(service, ServiceMode::Ok);
    }
}

void RunMonkey(GameSession& game, int actions, std::uint64_t seed) {
    game.RunFrames();
    Monkey monkey(game, seed);
    for (int action = 1; action <= actions; ++action) {
        monkey.Act();
        // Checks come at every 250th action and after the last: 600 actions are checked at 250,
        // 500 and 600.
        if (action % ActionsBetweenChecks == 0 || action == actions) {
            monkey.Recover();
        }
    }
}

} // namespace Driver
