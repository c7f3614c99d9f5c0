/*
 * Plays the whole game in one process and prints what it has reached, so that whoever reads the
 * output can later compare a saved game with it. Start comes first: it begins the reports, passes
 * the boot gate and waits for the store. Then PlayForEver loops over play, loss of focus and
 * purchases, or Win plays a level. Progress is reported from the frame loop, whichever of these is
 * running. An error logged by the game ends them with an exception.
 */
#include "soak/Victim.h"

#include "core/config/ConfigManager.h"
#include "driver/Levels.h"
#include "driver/Progress.h"
#include "driver/Sight.h"
#include "driver/bot/Errands.h"
#include "market/store/IPurchaseController.h"
#include "progression/progress/AllProgressController.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

#include <iostream>

namespace Soak {

using namespace Com::Pelvanto::Nyra;
using namespace Driver;
using Util::Config::ConfigManager;

namespace {

constexpr std::string_view MarkKey = "soakMark";
constexpr const char* PackId = "com.pelvanto.nyra.hint.4";
constexpr std::string_view PackPrice = "$4.99";
/// So many that the balance tells the number of packs, whatever else is earned and spent.
constexpr int HintsInPack = 100'000;

// The flush sends each line at once; one still in the buffer would be lost when the process is
// killed.
void Say(std::string_view word, int number = 0) {
    std::cout << fmt::format("{} {}\n", word, number) << std::flush;
}

// Adds up counters over all stories, so one number stands for the whole save. An episode with
// candy 3, last level 5, clue last level 2 and one completed mini-game adds 11.
int Measure(const LevelSystem::AllProgress& progress) {
    int steps = 0;
    for (const auto& [storyId, story] : progress.stories) {
        for (const auto& [episodeId, episode] : story.episodes) {
            steps += episode.candy + episode.lastLevel + episode.clueLastLevel;
            for (const auto& [miniGameId, miniGame] : episode.miniGames) {
                steps += episode.IsMiniGameCompleted(miniGameId) ? 1 : 0;
            }
        }
    }
    return steps;
}

} // namespace

Victim::Victim(const SessionOptions& options) : game(options), random(options.seed) {
    const Json pack = {{"storeId", PackId}, {"marketItems", {{{"currency", "Hint"}, {"amount", HintsInPack}}}}};
    game.Script("getNyraMarket", ServiceMode::Ok,
                Json{{"market", {pack}}, {"offers", Json::array()}, {"promotionIds", Json::array()}});
}

void Victim::Start() {
    ReportProgress();
    // Checks on each pass of the Cleanup phase, so progress made in the middle of a bot's errand
    // is reported too.
    FrameLoop::Get().On(Phase::Cleanup).Subscribe(watching, [this] { ReportProgress(); });
    Say(Says::Mark, ConfigManager::Get().GetInt(MarkKey));
    Levels::PassBootGate(game);
    const auto& store = game.Get<Revizidur::PurchaseSystem::IPurchaseController>();
    if (!game.RunUntil([&] { return store.IsInitialized().Value() && !Sight::IsLoading(game); })) {
        throw std::runtime_error("The game does not start");
    }
    game.RunFrames(3);
    CheckErrors();
    // Rounds to the nearest pack: 199,900 hints and 200,340 hints both give 2. Other gains and
    // losses don't matter while they stay below half a pack.
    Say(Says::Ready, (Progress::Balances(game).at("hint").get<int>() + HintsInPack / 2) / HintsInPack);
}

void Victim::PlayForEver() {
    while (true) {
        Errands::PlayFor(game, random.Range(1.0F, 60.0F));
        if (random.Value() < 0.3F) {
            LookAway();
        }
        if (random.Value() < 0.5F) {
            Errands::GoHome(game);
            Buy();
        }
        CheckErrors();
    }
}

void Victim::Win() {
    Errands::Win(game);
    CheckErrors();
}

void Victim::Buy() {
    game.Await(
        game.Get<Revizidur::PopupSystem::IPopupController>().OpenTopAsync(PopupSystem::PopupConstants::MarketPopup));
    game.Wait(1);
    const std::vector<Sight::Control> buttons = Sight::Buttons();
    const auto price = std::ranges::find(buttons, PackPrice, &Sight::Control::text);
    if (price == buttons.end()) {
        return;
    }
    game.Tap(price->point);
    if (game.RunUntil([] { return Sight::FindButton("StandInBuy").has_value(); }, 3)) {
        // Said before the tap, because the kill may come at any moment after it. A pack can thus
        // be announced and not bought, but not bought here unannounced.
        Say(Says::Paying);
        game.Tap("StandInBuy");
    }
}

void Victim::LookAway() {
    const int mark = ConfigManager::Get().GetInt(MarkKey) + 1;
    ConfigManager::Get().SetInt(MarkKey, mark);
    FrameLoop::Get().SetFocused(false);
    // Comes after the loss of focus, since a mark may be reported only once it has been saved.
    Say(Says::Mark, mark);
    game.RunFrames();
    FrameLoop::Get().SetFocused(true);
}

void Victim::ReportProgress() {
    const int now = Measure(game.Get<LevelSystem::AllProgressController>().Progress());
    // The empty optional differs from every number, so the first call always reports, even a
    // progress of 0.
    if (std::exchange(progress, now) != now) {
        Say(Says::Progress, now);
    }
}

void Victim::CheckErrors() {
    if (!game.Errors().empty()) {
        throw std::runtime_error("The game logged: " + game.Errors().front());
    }
}

} // namespace Soak
