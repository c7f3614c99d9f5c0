/*
 * Plays the game with random input for a given number of actions and fails if it logs an error
 * that nothing explains. Run alternates Round, in which a Monkey acts and Meddle disturbs the
 * game, with GoSomewhere, which picks where the next round begins. The sessions share one data
 * folder and one random generator: Restart replaces the session but keeps what was saved.
 * CheckErrors sorts the logged errors along the way, and Run throws for the unexplained ones only
 * at its end.
 */
#include "soak/MonkeyRun.h"

#include "core/analytics/AnalyticsConstants.h"
#include "core/config/TutorialUtility.h"
#include "driver/Levels.h"
#include "driver/MiniGames.h"
#include "driver/Monkey.h"
#include "driver/Progress.h"
#include "driver/Sight.h"
#include "driver/bot/Errands.h"
#include "economy/currency/CurrencyHelper.h"
#include "platform/services/notifications/IPush.h"
#include "progression/ILevelSystemController.h"
#include "ui/popups/IPopupController.h"
#include "ui/popups/PopupConstants.h"

namespace Soak {

using namespace Com::Pelvanto::Nyra;
using namespace Driver;
using Economy::CurrencyType;
using LevelSystem::EpisodeModel;
using LevelSystem::ILevelSystemController;

namespace {

constexpr int ActionsInRound = 125;
constexpr float Day = 24 * 3600;

/// Parts of what the game logs of a service that is made to fail, of a missing network and of a full disk.
constexpr std::array Excuses{
    "The request to",      "There is no connection", "The server does not answer", "File too large",
    "Remove Config Fetch", "Could not resolve all",  "FailedEvent event received"};
/// What the review prompt logs when the store's review service cannot be reached: the failure's name alone.
constexpr std::array BareFailures{"Offline", "Unavailable", "TimedOut"};

/// Those of the main stories, in the order of play.
std::vector<EpisodeModel> Episodes(GameSession& game) {
    const auto& levels = game.Get<ILevelSystemController>();
    std::vector<EpisodeModel> episodes;
    // Ids must run from 0 without a gap: the first one without a story ends the loop.
    for (int storyId = 0; const auto story = levels.GetStory(storyId); ++storyId) {
        for (int episodeId = 0; episodeId < story->numberOfEpisodes; ++episodeId) {
            episodes.push_back(levels.GetEpisode(storyId, episodeId));
        }
    }
    return episodes;
}

std::vector<EpisodeModel> CompletedEpisodes(GameSession& game) {
    std::vector<EpisodeModel> episodes = Episodes(game);
    std::erase_if(episodes, [](const EpisodeModel& episode) { return !episode.isCompleted; });
    return episodes;
}

std::string Place(GameSession& game) {
    const std::vector<std::string> popups = Sight::Popups(game);
    // Without a popup and without a scene name there is nothing to call the place by, so it counts
    // as loading.
    if (Sight::IsLoading(game) || (popups.empty() && World::Get().SceneName().empty())) {
        return "(loading)";
    }
    return popups.empty() ? World::Get().SceneName() : popups.back();
}

} // namespace

MonkeyRun::MonkeyRun(const std::filesystem::path& dataFolder, std::uint64_t seed, Tally& tally)
    : random(seed), tally(tally), options{.dataFolder = dataFolder, .seed = seed} {
    options.clock = options.clock.AddSeconds(random.Range(0.0F, 28 * Day));
    if (Chance(0.3F)) {
        options.window.width = 1024;
        options.window.height = 768;
    }
    // The game is built only after the clock and the window are settled, as it starts from these
    // options.
    game.emplace(options);
}

void MonkeyRun::Run(int actions) {
    if (Chance(0.75F)) {
        SetStage();
    }
    // 300 actions make rounds of 125, 125 and 50.
    for (int left = actions; left > 0; left -= ActionsInRound) {
        Round(std::min(left, ActionsInRound));
        GoSomewhere();
    }
    Errands::Win(*game);
    CheckErrors();
    if (!unexplained.empty()) {
        throw std::runtime_error(fmt::format("The game logged: {}", fmt::join(unexplained, "; ")));
    }
}

void MonkeyRun::SetStage() {
    Levels::PassBootGate(*game);
    const EpisodeModel episode = random.Pick(Episodes(*game));
    Progress::SkipTo(*game, episode.storyId, episode.episodeId);
    if (Chance(0.6F)) {
        Util::TutorialUtility::SetShowTutorials(false);
    }
    if (Chance(0.7F)) {
        Enrich();
    }
    // The new session has to find the stage in the saved data, as at a player's next start.
    Restart();
}

void MonkeyRun::Enrich() {
    const auto add = [this](CurrencyType currency, float amount) {
        game->Get<Economy::CurrencyHelper>().AddCurrency(currency, amount,
                                                         AnalyticsSystem::AnalyticsConstants::AnalyticsTest);
    };
    add(CurrencyType::Gold, 20'000);
    add(CurrencyType::Energy, 300);
    add(CurrencyType::Hint, 20);
    add(CurrencyType::Star, 20);
    for (const Economy::ItemType item : EnumValues<Economy::ItemType>()) {
        // Items and boosters are added through the currency enum, so their values must be valid
        // there too.
        add(static_cast<CurrencyType>(item), 10);
    }
    for (const Economy::BoosterType booster : EnumValues<Economy::BoosterType>()) {
        add(static_cast<CurrencyType>(booster), 3);
    }
}

void MonkeyRun::Restart() {
    // Errors are taken first, as emplace destroys the old session before it makes the new one on
    // the same folder.
    CheckErrors();
    // The clock only moves forward here, by up to three days; Meddle can also set it back.
    options.clock = DateTime::Now().AddSeconds(random.Range(0.0F, 3 * Day));
    options.seed = random.Next();
    game.emplace(options);
    ++tally["restarts"];
}

void MonkeyRun::Round(int actions) {
    Monkey monkey(*game, random.Next());
    game->RunFrames();
    for (int action = 0; action < actions; ++action) {
        ++tally["actions"];
        // Counted under the place where the action begins, since it may lead elsewhere.
        ++tally["actions in " + Place(*game)];
        monkey.Act();
        Meddle();
        CheckErrors();
    }
    // The limit holds for the whole process, so it must not outlast the round: the way home, a
    // restart and the next start would otherwise meet a full disk.
    fullDisk.reset();
    monkey.Recover();
    if (Chance(0.15F)) {
        Restart();
    }
    Errands::GoHome(*game);
}

void MonkeyRun::GoSomewhere() {
    // What waits for a quiet home screen, such as a tutorial, comes before any short cut.
    if (game->RunUntil([this] { return !Errands::IsAtHome(*game); }, 3)) {
        return;
    }
    switch (random.Range(0, 10)) {
    case 0:
        return Restart();
    case 1:
        return StartLevel();
    case 2:
    case 3:
        return StartMiniGame();
    case 4:
        return game->Get<Revizidur::PopupSystem::IPopupController>().Open(PopupSystem::PopupConstants::MarketPopup);
    case 5:
        return Errands::Win(*game);
    case 6:
        // The next round then begins on the home screen.
        return;
    default:
        return Errands::PlayFor(*game, random.Range(2.0F, 90.0F));
    }
}

void MonkeyRun::StartLevel() {
    // While no episode is completed, nothing is started, and the next round begins where the game
    // stands.
    if (const auto episodes = CompletedEpisodes(*game); !episodes.empty()) {
        const EpisodeModel& episode = random.Pick(episodes);
        Levels::Start(*game, {episode.storyId, episode.episodeId, random.Range(0, episode.numberOfLevels)});
    }
}

void MonkeyRun::StartMiniGame() {
    using enum LevelSystem::MiniGameType;
    std::vector<int> ids;
    for (const EpisodeModel& episode : CompletedEpisodes(*game)) {
        for (const auto& miniGame : game->Get<ILevelSystemController>().GetMiniGames(episode)) {
            if (miniGame.miniGameType != None && miniGame.miniGameType != SendAnalysis) {
                ids.push_back(miniGame.miniGameId);
            }
        }
    }
    if (!ids.empty()) {
        MiniGames::Start(*game, random.Pick(ids));
    }
}

/// What a monkey cannot do with its hands.
void MonkeyRun::Meddle() {
    // The chances are per action, so in a round of 125 this one comes about four times.
    if (Chance(0.03F)) {
        // The bot's moves lead to the ends of levels and tutorials, where taps alone seldom get.
        Errands::PlayFor(*game, random.Range(0.5F, 6.0F));
    }
    if (Chance(0.12F) && Sight::TopPopup(*game) == PopupSystem::PopupConstants::MarketPopup) {
        // Every shortage leads there, and only one of its many buttons leads out.
        Errands::PlayFor(*game, 1);
    }
    // A free disk fills about once in 250 actions and is freed again after about 33, unless the
    // round ends first.
    if (Chance(fullDisk ? 0.03F : 0.004F)) {
        // The cast gives both branches the type void, as emplace returns a reference.
        fullDisk ? fullDisk.reset() : void(fullDisk.emplace());
    }
    if (Chance(0.003F)) {
        game->SetClock(DateTime::Now().AddSeconds(random.Range(-Day, 3 * Day)));
    }
    if (Chance(0.002F)) {
        const char* action = random.Pick(std::array{"rate", "giveReward"});
        game->GetEngine().standIns.OpenPush({.additionalData = {{"action", action}, {"data", "Gold,50;Hint,1"}}});
    }
    if (Chance(0.01F)) {
        game->GetEngine().renderer.Present();
        ++tally["frames drawn"];
    }
}

void MonkeyRun::CheckErrors() {
    for (const std::string& error : game->TakeErrors()) {
        const auto* const excuse =
            std::ranges::find_if(Excuses, [&](const char* part) { return error.contains(part); });
        // These names must match the whole message, as such short words could be part of an
        // unrelated error; the Excuses may stand anywhere in it.
        if (std::ranges::find(BareFailures, error) != BareFailures.end()) {
            ++tally[fmt::format("errors logged: {}", error)];
        } else if (excuse == Excuses.end()) {
            unexplained.insert(error);
        } else {
            // Tallied under the excuse rather than the full text, so that messages that differ
            // only in details share one count.
            ++tally[fmt::format("errors logged: {}", *excuse)];
        }
    }
}

} // namespace Soak
