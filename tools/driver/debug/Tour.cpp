#include "driver/debug/Tour.h"

#include "content/downloads/StoryAssetDownloader.h"
#include "content/language/ILanguageController.h"
#include "core/flow/GameManager.h"
#include "core/remote/RemoteConfigManager.h"
#include "driver/Condition.h"
#include "driver/Levels.h"
#include "driver/MiniGames.h"
#include "driver/Sight.h"
#include "driver/bot/Bot.h"
#include "engagement/debug/PopupTester.h"
#include "engagement/prompts/PromotionManager.h"
#include "home/tabs/DashboardTabGroup.h"
#include "liveops/challenge/IDailyChallengeManager.h"
#include "market/MarketManager.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "progression/ILevelSystemController.h"
#include "ui/popups/IPopupController.h"
#include "ui/topbar/TopCanvas.h"

namespace Driver::Tour {
namespace {

using namespace Com::Pelvanto::Nyra;
using LevelSystem::GameType;
using LevelSystem::ILevelSystemController;
using LevelSystem::MiniGameType;
using Revizidur::PopupSystem::IPopupController;

/// Long enough for a popup's or a tab's animation to end, and for a picture to come in.
constexpr double SettleSeconds = 1.5;
/// A level's title card closes by itself as soon as it has been shown, so it is caught at its fullest.
constexpr double TitleCardSeconds = 0.7;
/// The popups that belong to a level, which are shown over the first one, where the top bar is hidden as in play. A
/// story card opens before the level that it leads to.
const std::set<std::string> InLevel = {"TutorialPopup",
                                       "PausePopup",
                                       "HintPopup",
                                       "TimerPopup",
                                       "SecretObjectPopup",
                                       "LevelFinishedPopup",
                                       "LevelFinishedLeaderboardPopup",
                                       "Story0Episode0Popup"};
/// The card that ends a mini-game, shown over the first one.
const std::set<std::string> InMiniGame = {"MiniGameOverPopup"};
/// The popup that crowns a story, which opens over the home screen while its top bar is hidden.
const std::set<std::string> BarHidden = {"StoryCompletedPopup"};
/// The popups that the game itself is led to open, each in a stage of its own.
const std::set<std::string> OnTheirWay = {"DownloadPopup", "DailyChallengeClaimPopup"};
/// A level's dialogs and cards, at most.
constexpr int MostLevelPopups = 12;
/// The first story that is not built in, whose files are fetched when it is first played.
constexpr int DownloadedStory = 1;
/// How long after midnight the player comes back.
constexpr double NightOwlSeconds = 600;

class Tourist {
public:
    Tourist(GameSession& game, const Options& options) : game(game), options(options) {}

    Json Take() {
        StartGame();
        Stage("home", [this] { Home(); });
        Stage("popups", [this] { PopupsOverHome(); });
        Stage("offers", [this] { OffersAsTheyRun(); });
        Stage("download", [this] { DownloadOfAStory(); });
        Stage("claim", [this] { ClaimOfYesterdaysChallenge(); });
        Stage("levels", [this] { LevelOfEachKind(); });
        Stage("minigames", [this] { MiniGameOfEachKind(); });
        return {{"shots", shots}, {"missed", missed}};
    }

private:
    /// A part of the tour that fails is noted, and the rest goes on.
    template <class F>
    void Stage(const char* name, const F& stage) {
        try {
            stage();
        } catch (const std::exception& failure) {
            missed.push_back({{"stage", name}, {"why", failure.what()}, {"errors", game.TakeErrors()}});
        }
    }

    /// As a new player: the start, the privacy popup, the intro, and the first level played up to the first repair.
    void StartGame() {
        game.RunUntil([this] { return Sight::IsLoading(game) || !Sight::Popups(game).empty(); }, 10);
        game.Wait(0.2);
        Shoot("scene-Start");
        SetLanguage();
        if (game.RunUntil([this] { return !Sight::TopPopup(game).empty(); }, 20)) {
            Settle();
            Shoot("popup-" + Sight::TopPopup(game));
        }
        Levels::PassBootGate(game);
        if (World::Get().SceneName() == "Intro") {
            game.Wait(3);
            Shoot("scene-Intro");
        }
        Bot::Play(game, Condition{.scene = "Dashboard", .repairs = 1});
        Bot::Play(game, Condition{.scene = "Dashboard",
                                  .custom = [this] { return Sight::Popups(game).empty() && !Sight::IsBlocked(game); }});
    }

    void SetLanguage() {
        if (options.language.empty()) {
            return;
        }
        auto& languages = game.Get<Revizidur::LanguageSystem::ILanguageController>();
        const SystemLanguage wanted =
            Revizidur::LanguageSystem::SystemLanguageExtension::FromIsoString(options.language);
        game.RunUntil([&] { return languages.GetLanguageConfig() != nullptr; });
        languages.SetLanguage(wanted);
        if (!game.RunUntil([&] { return languages.Language().Value() == wanted; }, 10)) {
            throw std::invalid_argument("The game does not speak " + options.language);
        }
    }

    /// The home screen with nothing over it, on each tab; the map's last.
    void Home() {
        CloseAll();
        auto* tabs = World::Get().FindFirst<Dashboard::UI::DashboardTabGroup>();
        if (tabs == nullptr) {
            throw std::runtime_error("The home screen has no tabs");
        }
        Shoot("scene-Dashboard");
        using enum Dashboard::UI::DashboardViewType;
        for (const auto tab : {MetaGame, Story, Map}) {
            // What a tab opens by itself would cover the buttons of the others.
            CloseAll();
            game.Await(tabs->SetIndexAsync(static_cast<int>(tab)));
            Settle();
            Shoot(fmt::format("scene-Dashboard-{}", EnumName(tab)));
        }
    }

    void PopupsOverHome() {
        for (const std::string& key : Debug::PopupTester::Keys()) {
            if (BarHidden.contains(key)) {
                auto& bar = game.Get<TopBar::TopCanvas>();
                const TopBar::LayoutToken hidden = bar.PushLayout(TopBar::TopCanvasViewLayout::None, true);
                ShootPopup(key);
                bar.PopLayout(hidden, true);
            } else if (!InLevel.contains(key) && !InMiniGame.contains(key) && !OnTheirWay.contains(key) &&
                       !OfferKeys().contains(key)) {
                ShootPopup(key);
            }
        }
    }

    void ShootPopup(const std::string& key) {
        game.Await(tester.Open(key));
        if (game.RunUntil([&] { return Sight::TopPopup(game) == key; }, 5)) {
            Settle(key);
            Shoot("popup-" + key);
        } else {
            missed.push_back({{"popup", key}, {"errors", game.TakeErrors()}});
        }
        CloseAll();
    }

    /// The popups of the offers that take turns. One opened out of its turn says only that the offer is over.
    std::set<std::string> OfferKeys() {
        std::set<std::string> keys;
        for (const auto& offer : game.Get<Market::MarketManager>().Rotation().Offers()) {
            keys.insert(offer->PopupKey());
        }
        return keys;
    }

    /// Each offer's popup as the player meets it, from the home screen's button while the offer runs: the game spends
    /// the rest of each offer and the pause after it in the background until every offer has had its turn.
    void OffersAsTheyRun() {
        auto& market = game.Get<Market::MarketManager>();
        std::set<std::string> waiting = OfferKeys();
        const std::size_t turns = 2 * market.Rotation().Offers().size() + 1;
        for (std::size_t turn = 0; turn < turns && !waiting.empty(); ++turn) {
            const Market::OfferPtr offer = market.CurrentOffer();
            if (offer && waiting.erase(offer->PopupKey()) > 0) {
                CloseAll();
                game.Await(game.Get<Dashboard::Prompt::PromotionManager>().ShowOfferPopup());
                if (game.RunUntil([&] { return Sight::TopPopup(game) == offer->PopupKey(); }, 5)) {
                    Settle();
                    Shoot("popup-" + offer->PopupKey());
                } else {
                    missed.push_back({{"popup", offer->PopupKey()}, {"errors", game.TakeErrors()}});
                }
                CloseAll();
            }
            const auto* left = offer ? offer->CalculatedTimeLeft() : nullptr;
            const double running = left != nullptr ? static_cast<double>(left->Value()) / 1000 : 0;
            game.Suspend(running + game.Get<LiveSystem::RemoteConfigManager>().RemoteConfig().marketOfferDelay * 3600 +
                         60);
        }
        for (const std::string& key : waiting) {
            missed.push_back({{"popup", key}, {"why", "its offer never ran"}});
        }
    }

    /// A story that is not on the device yet, as the player asks for it while the server holds its files: the
    /// progress that a player waits on. Once the server answers, the download ends and the popup closes by itself.
    void DownloadOfAStory() {
        using Util::DownloadHelper::AssetDownloaderStatus;
        auto& downloads = game.Get<Util::DownloadHelper::StoryAssetDownloader>();
        game.Script("downloads", ServiceMode::Hang);
        downloads.Download(DownloadedStory, 0, {});
        const bool shown = game.RunUntil([this] { return Sight::TopPopup(game) == "DownloadPopup"; }, 5);
        if (shown) {
            Settle();
            Shoot("popup-DownloadPopup");
        }
        game.Script("downloads", ServiceMode::Ok);
        const bool done =
            game.RunUntil([&] { return downloads.Status().Value() == AssetDownloaderStatus::Completed; }, 60);
        if (!shown || !done) {
            missed.push_back({{"popup", "DownloadPopup"},
                              {"why", shown ? "the download did not end" : "nothing was downloaded"},
                              {"errors", game.TakeErrors()}});
        }
        CloseAll();
    }

    /// Today's challenge is played and ranked, as the end of its level records it; the game spends the night in the
    /// background; and the next day the player claims the prize from the challenge's popup.
    void ClaimOfYesterdaysChallenge() {
        using LiveSystem::ChallengeLoadStatus;
        auto& challenges = game.Get<LiveSystem::IDailyChallengeManager>();
        const auto isLoaded = [&] { return challenges.LoadStatus().Value() == ChallengeLoadStatus::Loaded; };
        if (!game.RunUntil(isLoaded, 10)) {
            throw std::runtime_error("There is no daily challenge");
        }
        const auto played = std::ranges::find_if(challenges.DailyChallenges(),
                                                 [](const auto& challenge) { return challenge->IsPlayable(); });
        if (played == challenges.DailyChallenges().end()) {
            throw std::runtime_error("There is no challenge to play today");
        }
        // The list may be fetched anew while the score is sent.
        const std::string id = (*played)->id;
        const std::string board = (*played)->challengeLeaderboardId;
        const std::optional<ScoreEntry> entry = game.Await(tester.AddScore(board, 90000));
        challenges.CompleteChallenge(id, entry ? entry->rank : -1, 90000);

        const DateTime now = DateTime::Now();
        game.Suspend((now.Date().AddDays(1) - now).TotalSeconds() + NightOwlSeconds);
        game.RunUntil(isLoaded, 10);
        CloseAll();
        game.Await(tester.Open("DailyChallengePopup"));
        if (!game.RunUntil([] { return Sight::FindButton("Panel/Claim").has_value(); }, 10)) {
            throw std::runtime_error("Yesterday's challenge cannot be claimed");
        }
        game.Tap("Panel/Claim");
        if (!game.RunUntil([this] { return Sight::TopPopup(game) == "DailyChallengeClaimPopup"; }, 5)) {
            throw std::runtime_error("Claiming opened nothing");
        }
        Settle();
        Shoot("popup-DailyChallengeClaimPopup");
        CloseAll();
    }

    void LevelOfEachKind() {
        auto& levels = game.Get<ILevelSystemController>();
        std::set<GameType> seen;
        ForEachEpisode([&](const LevelSystem::EpisodeModel& episode) {
            for (int level = 0; level < episode.numberOfLevels; ++level) {
                const LevelSystem::LevelModel model = levels.GetLevel(episode.storyId, episode.episodeId, level);
                if (seen.insert(model.gameType).second) {
                    PlayLevel(model, seen.size() == 1);
                }
            }
        });
    }

    /// Up to its first find, with any story card, dialog or title card on the way. The first level also shows the
    /// popups that belong to a level.
    void PlayLevel(const LevelSystem::LevelModel& level, bool isFirst) {
        const std::string name = fmt::format("level-{}", EnumName(level.gameType));
        const Task<> playing = game.Get<Manager::GameManager>().Play(level);
        game.Await(playing);
        game.RunUntil([this] { return !Sight::IsLoading(game); });
        for (int shown = 0; shown < MostLevelPopups && game.RunUntil([this] { return IsPopupDone(); }, 3); ++shown) {
            const std::string key = Sight::TopPopup(game);
            if (key.empty()) {
                break;
            }
            Settle(key);
            Shoot(fmt::format("{}-{}", name, key));
            game.Await(game.Get<IPopupController>().CloseAsync());
        }
        if (!Levels::IsInLevel()) {
            missed.push_back({{"level", name}, {"errors", game.TakeErrors()}});
            return;
        }
        Settle();
        Shoot(name);
        if (isFirst) {
            std::ranges::for_each(InLevel, [this](const std::string& key) { ShootPopup(key); });
        }
    }

    void MiniGameOfEachKind() {
        auto& levels = game.Get<ILevelSystemController>();
        std::set<MiniGameType> seen{MiniGameType::None, MiniGameType::SendAnalysis};
        bool isFirst = true;
        ForEachEpisode([&](const LevelSystem::EpisodeModel& episode) {
            for (const LevelSystem::MiniGameModel& miniGame : levels.GetMiniGames(episode)) {
                if (!seen.insert(miniGame.miniGameType).second) {
                    continue;
                }
                const std::string name = fmt::format("minigame-{}", EnumName(miniGame.miniGameType));
                try {
                    MiniGames::Start(game, miniGame.miniGameId);
                    MiniGames::SkipToPlay(game);
                    Settle();
                    Shoot(name);
                    if (std::exchange(isFirst, false)) {
                        std::ranges::for_each(InMiniGame, [this](const std::string& key) { ShootPopup(key); });
                    }
                } catch (const std::exception& failure) {
                    missed.push_back({{"minigame", name}, {"why", failure.what()}, {"errors", game.TakeErrors()}});
                }
            }
        });
    }

    template <class F>
    void ForEachEpisode(const F& visit) {
        auto& levels = game.Get<ILevelSystemController>();
        for (int story = 0; story < levels.GetNumberOfStories(); ++story) {
            const int episodes =
                levels.GetStory(story).transform([](const auto& model) { return model.numberOfEpisodes; }).value_or(0);
            for (int episode = 0; episode < episodes; ++episode) {
                visit(levels.GetEpisode(story, episode));
            }
        }
    }

    /// A popup is on top and done opening, or none is open and nothing loads.
    bool IsPopupDone() {
        return !Sight::TopPopup(game).empty() ||
               (Sight::Popups(game).empty() && !Sight::IsLoading(game) && !Sight::IsBlocked(game));
    }

    void Settle() { game.Wait(SettleSeconds); }
    void Settle(const std::string& popup) { game.Wait(popup == "TimerPopup" ? TitleCardSeconds : SettleSeconds); }

    void CloseAll() {
        game.Await(game.Get<IPopupController>().CloseAllAsync());
        game.RunUntil([this] { return Sight::Popups(game).empty() && !Sight::IsBlocked(game); }, 5);
        game.Wait(0.5);
    }

    void Shoot(const std::string& what) {
        const Vec2 size = Screen::Get().Size();
        const std::string file = fmt::format("{}-{}x{}-{}.png", options.language.empty() ? "device" : options.language,
                                             RoundToInt(size.x), RoundToInt(size.y), what);
        game.Screenshot(options.folder / file);
        Json overflows = Json::array();
        for (const Sight::Text& text : Sight::Texts()) {
            if (text.overflows) {
                overflows.push_back(text.text);
            }
        }
        shots.push_back({{"file", file}, {"overflows", overflows}, {"errors", game.TakeErrors()}});
    }

    GameSession& game;
    const Options& options;
    Debug::PopupTester tester{game.GetEngine().services};
    Json shots = Json::array();
    Json missed = Json::array();
};

} // namespace

Json Take(GameSession& game, const Options& options) {
    std::filesystem::create_directories(options.folder);
    return Tourist(game, options).Take();
}

} // namespace Driver::Tour
