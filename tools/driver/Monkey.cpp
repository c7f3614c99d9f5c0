#include "driver/Monkey.h"

#include "driver/Look.h"
#include "driver/Sight.h"

namespace Driver {
namespace {

constexpr std::array Services{"backend",   "remoteConfig", "accounts", "leaderboards", "facebook",
                              "playGames", "store",        "ads",      "downloads",    "web"};
constexpr std::array Networks{Reachability::NotReachable, Reachability::CarrierData, Reachability::LocalArea,
                              Reachability::LocalArea};
constexpr int ActionsBetweenChecks = 250;
constexpr double Patience = 60;

class Monkey {
public:
    Monkey(GameSession& game, std::uint64_t seed) : game(game), engine(game.GetEngine()), random(seed) {}

    void Act() {
        struct Choice {
            int weight;
            void (Monkey::*act)();
        };
        static constexpr Choice Choices[] = {
            {45, &Monkey::TapButton}, {10, &Monkey::DoubleTap},    {20, &Monkey::TapAnywhere},
            {8, &Monkey::Drag},       {2, &Monkey::Pinch},         {8, &Monkey::Linger},
            {2, &Monkey::LookAway},   {2, &Monkey::ChangeNetwork}, {3, &Monkey::ChangeService},
        };
        int roll = random.Range(0, 100);
        const Choice* choice =
            std::ranges::find_if(Choices, [&roll](const Choice& next) { return (roll -= next.weight) < 0; });
        (this->*choice->act)();
        game.RunFrames(random.Range(0, 20));
    }

    void CheckAlive() {
        engine.network.SetReachability(Reachability::LocalArea);
        for (const char* service : Services) {
            game.Script(service, ServiceMode::Ok);
        }
        const auto takesTaps = [this] {
            return !Sight::IsLoading(game) && !Sight::IsBlocked(game) && !Sight::Buttons().empty();
        };
        if (!game.RunUntil(takesTaps, Patience)) {
            throw std::runtime_error("The game is stuck: " + Look(game).dump());
        }
    }

private:
    Vec2 AnyPoint() { return engine.screen.Size() * Vec2{random.Value(), random.Value()}; }

    Vec2 AnyButton() {
        const std::vector<Sight::Control> buttons = Sight::Buttons();
        return buttons.empty() ? AnyPoint() : random.Pick(buttons).point;
    }

    void TapButton() { game.Tap(AnyButton()); }
    void TapAnywhere() { game.Tap(AnyPoint()); }
    void Drag() { game.Drag({AnyPoint(), AnyPoint()}, random.Range(0.05F, 0.6F)); }
    void Pinch() { game.Pinch(AnyPoint(), random.Range(20.0F, 400.0F), random.Range(20.0F, 400.0F), 0.3); }
    void Linger() { game.Wait(random.Range(0.5F, 3.0F)); }
    void ChangeNetwork() { engine.network.SetReachability(random.Pick(Networks)); }
    void ChangeService() { game.Script(random.Pick(Services), random.Pick(EnumValues<ServiceMode>())); }

    void DoubleTap() {
        const Vec2 point = AnyButton();
        game.Tap(point);
        game.Tap(point);
    }

    void LookAway() {
        engine.loop.SetFocused(false);
        game.Suspend(random.Range(0.0F, 3600.0F));
        engine.loop.SetFocused(true);
    }

    GameSession& game;
    Engine& engine;
    RandomGenerator random;
};

} // namespace

void RunMonkey(GameSession& game, int actions, std::uint64_t seed) {
    game.RunFrames();
    Monkey monkey(game, seed);
    for (int action = 1; action <= actions; ++action) {
        monkey.Act();
        if (action % ActionsBetweenChecks == 0 || action == actions) {
            monkey.CheckAlive();
        }
    }
}

} // namespace Driver
