/*
 * Holds a table of popups, each with fixed arguments or a function that makes them from the game's
 * own data. Keys lists the table, and Open finds an entry by its key, gets its arguments and hands
 * both to the popup controller. A maker that finds nothing to show gives no arguments, and Open
 * then stops without a popup. The makers run only inside Open, so listing the keys touches neither
 * the game's services nor its save.
 */
#include "engagement/debug/PopupTester.h"

#include "content/downloads/MetaAssetDownloader.h"
#include "core/flow/DashboardOpenStatus.h"
#include "core/util/PelvantoLogger.h"
#include "economy/daily/DailyRewardData.h"
#include "engagement/survey/SurveyData.h"
#include "gameplay/scoring/LevelCompleteStatus.h"
#include "liveops/challenge/IDailyChallengeManager.h"
#include "liveops/events/EventManager.h"
#include "liveops/newsletter/NewsletterModel.h"
#include "market/MarketManager.h"
#include "online/leaderboards/IPlxLeaderboardController.h"
#include "online/leaderboards/LeaderboardConstants.h"
#include "platform/inject/Container.h"
#include "progression/ILevelSystemController.h"
#include "progression/definitions/MiniGameProps.h"
#include "tutorials/overlay/MovementState.h"
#include "ui/popups/TutorialType.h"
#include "ui/popups/warning/WarningProperties.h"

namespace Com::Pelvanto::Nyra::Debug {

using namespace Economy;
using namespace LevelSystem;
using namespace PopupSystem;
using namespace Revizidur::PopupSystem;

namespace {

/// None when there is nothing to show.
using Arguments = std::optional<PopupArgs>;

// Used both as the day shown and to look up its pack, so the daily packs must have an entry for
// it.
constexpr int LastDay = 6;
// Shared by the download popup and the warning about it, so that both name the same size.
constexpr std::int64_t DownloadSize = 10'000'000;

ILevelSystemController& Levels(Container& services) {
    return services.Get<ILevelSystemController>();
}

// The common result for the level popups. The candy goes from 40 to 60 and so just reaches its
// target of 60. Callers that need another outcome change the fields afterwards.
Gameplay::LevelCompleteStatus Result(LevelModel level) {
    return {.score = 100000,
            .timeBonus = 10000,
            .accuracyBonus = 10000,
            .hintBonus = 10000,
            .totalCandy = 60,
            .rewards = {{CurrencyType::Gold, 80}},
            .prevCandy = 40,
            .targetCandy = 60,
            .levelModel = std::move(level),
            .showAd = true,
            .levelCompletedResult = LevelCompletedResult::Level};
}

Arguments LevelFinished(Container& services) {
    using enum CurrencyType;
    Gameplay::LevelCompleteStatus status = Result(Levels(services).GetClueLevel(0, 0, 0));
    // Stops short of the target that Result set: from 20 to 34 of 60. This shows the unfinished
    // case, where Result's own figures show the full one.
    status.totalCandy = 34;
    status.prevCandy = 20;
    // Replaces the single reward with five kinds, to fill the row.
    status.rewards = {{Gold, 80}, {PremiumBox, 1}, {Iron, 3}, {Cloth, 4}, {Screw, 5}};
    status.isStoryLevel = true;
    return PopupArgs{{"levelCompleteStatus", status}};
}

// Keeps Result's figures as they are, with the target reached. The leaderboard is only named in
// the arguments: Open posts a score for the story result, not for this popup.
Arguments LevelFinishedLeaderboard(Container& services) {
    return PopupArgs{{"levelCompleteStatus", Result(Levels(services).GetLevel(0, 0, 0))},
                     {"leaderboardId", "Daily_Challenge_0_Test"}};
}

Arguments SecretObject(Container& services) {
    return PopupArgs{{"levelModel", Levels(services).GetClueLevel(0, 0, 0)}, {"objectId", "48"}};
}

Arguments Dialog(Container& services) {
    // An empty dialog stays empty through transform, so a level without one gives no arguments and
    // nothing opens.
    return Levels(services)
        .GetLevelDialog(0, 0, 0, DialogType::PostStory, LevelType::ClueLevel)
        .transform([](const DialogModel& dialog) {
            return PopupArgs{{"dialogModel", dialog}, {"progression_0", 0}, {"progression_1", 0}, {"progression_2", 0}};
        });
}

Arguments Download(Container& services) {
    using namespace Util::DownloadHelper;
    // Declared as a pointer to the base class, so the argument has that type and not the one of
    // the concrete downloader.
    const BaseAssetDownloader* downloader = &services.Get<MetaAssetDownloader>();
    return PopupArgs{{"size", DownloadSize}, {"downloader", downloader}};
}

Arguments Warning(Container& /*services*/) {
    const WarningProperties question{.titleTag = "confirmFacebookLogoutTitle",
                                     .descriptionTag = "confirmFacebookLogoutDescription",
                                     .buttons = {{.buttonType = WarningButtonType::Green, .tag = "yes"},
                                                 {.buttonType = WarningButtonType::Orange, .tag = "no"}}};
    return PopupArgs{{"warningProperties", question}};
}

Arguments DailyReward(Container& services) {
    return PopupArgs{{"currentDay", LastDay},
                     {"dailyRewardPack", services.Get<DailyRewardData>().dailyPacks.at(LastDay)},
                     {"isCollected", false}};
}

// Makes the first mini-game playable and just unlocked, and writes that to the save, where it
// remains after the popup is closed.
Arguments Episode(Container& services) {
    MiniGameModel miniGame = Levels(services).GetMiniGame(0, 0, 0);
    miniGame.miniGameStatus = MiniGameStatus::CanPlay;
    miniGame.gameProgress[std::string(MiniGameProps::JustUnlocked)] = "True";
    // The lines above changed a local copy. It has to be saved before the episode is read, or the
    // episode could not reflect the change.
    Levels(services).SaveMiniGame(miniGame);
    return PopupArgs{{"episodeModel", Levels(services).GetEpisode(0, 0)}};
}

Arguments DailyChallengeClaim(Container& services) {
    const auto& challenges = services.Get<LiveSystem::IDailyChallengeManager>().DailyChallenges();
    // Without a challenge there is no model to show, and front would have nothing to refer to.
    if (challenges.empty()) {
        return std::nullopt;
    }
    // The manager gives its models out as const. The cast reaches the shared model itself and not
    // a copy, so whoever else holds this challenge sees rank 1 too.
    std::const_pointer_cast<LiveSystem::DailyChallengeModel>(challenges.front())->rank = 1;
    return PopupArgs{{"dailyChallengeModel", challenges.front()}};
}

Arguments GiveBox(Container& /*services*/) {
    return PopupArgs{{"boxType", ItemType::PremiumBox}};
}

Arguments NotificationReward(Container& /*services*/) {
    return PopupArgs{
        {"currency", Util::OrderedMap<CurrencyType, int>{{CurrencyType::Gold, 150}, {CurrencyType::Hint, 2}}}};
}

/// The picture that the stand-in serves, and words for no language, so that it says the default.
Arguments Newsletter(Container& /*services*/) {
    return PopupArgs{{"newsletterModel", LiveSystem::Newsletter::NewsletterModel{
                                             .version = 1, .url = "https://news.nyra.invalid/picture.jpg"}}};
}

Arguments Survey(Container& services) {
    const auto& surveys = services.Get<Dashboard::Prompt::SurveyData>().surveyModels;
    // No survey has arrived, so there is nothing to open.
    if (surveys.empty()) {
        return std::nullopt;
    }
    return PopupArgs{{"surveyModel", surveys.front()}};
}

/// The first offer of the catalogue that this popup sells.
Arguments Offer(Container& services, std::string_view key) {
    // Searches the current rotation only, in its order, and stops at the first match.
    for (const auto& offer : services.Get<Market::MarketManager>().Rotation().Offers()) {
        if (offer->PopupKey() == key) {
            // The conversion fixes the type of the argument, whatever element type the rotation
            // uses.
            return PopupArgs{{"offerModel", Market::OfferPtr(offer)}, {"storeId", offer->ProcessedStoreId()}};
        }
    }
    return std::nullopt;
}

// Opener::make is a plain function pointer and can't carry a captured key, so the key is a
// template argument instead. It is the address of the constant, because a pointer to the
// characters of a string literal isn't allowed there.
template <const char* const* Key>
Arguments OfferOf(Container& services) {
    return Offer(services, *Key);
}

/// Popups that the content names: that of an event, and a level's story card.
constexpr const char* WinterFairPopup = "WinterFairPopup";
constexpr const char* StoryCardPopup = "Story0Episode0Popup";

/// The special event that this popup shows, once the server has sent it.
template <const char* const* Key>
Arguments EventOf(Container& services) {
    // Looks through the events held at this moment and doesn't wait for more, so the same popup
    // may open later in the session when it did not before.
    for (const LiveSystem::EventPtr& event : services.Get<LiveSystem::EventManager>().Events().Value()) {
        if (event->PopupKey() == *Key) {
            return PopupArgs{{"eventModel", event}, {"autoEpisode", false}};
        }
    }
    return std::nullopt;
}

// One entry of the table: a popup's key and where its arguments come from. When make is set it
// decides alone, and args is not looked at.
struct Opener {
    std::string key;
    PopupArgs args;
    /// For arguments that come from the game.
    Arguments (*make)(Container&) = nullptr;
};

// Builds the table anew on each call, in the order in which Keys reports it. An entry with just a
// key opens with empty arguments, which differs from a maker that gives none: that one opens
// nothing.
std::vector<Opener> Openers() {
    using namespace PopupConstants;
    using enum Tutorial::MovementState;
    return {
        {LevelFinishedPopup, {}, LevelFinished},
        {LevelFinishedLeaderboardPopup, {}, LevelFinishedLeaderboard},
        {SecretObjectPopup, {}, SecretObject},
        {DialogPopup, {}, Dialog},
        {SettingsPopup},
        {MarketPopup, {{"market", 3}}},
        {TutorialPopup, {{"type", TutorialType::HiddenObject}}},
        {MovementPopup, {{"states", std::vector{Move, Zoom}}}},
        {DownloadWarningPopup, {{"size", DownloadSize}}},
        {DownloadPopup, {}, Download},
        {WarningPopup, {}, Warning},
        {DailyRewardPopup, {}, DailyReward},
        {DailyRewardClaimPopup, {}, DailyReward},
        {PausePopup, {{"dashboardOpenStatus", Manager::DashboardOpenStatus::FromGame}}},
        {TimerPopup, {{"type", "Game_Memory"}}},
        {PromotionPopup, {{"storeId", "com.pelvanto.nyra.special.1"}}},
        {FacebookPromptPopup},
        {EpisodePopup, {}, Episode},
        {MiniGameOverPopup},
        {StoryCompletedPopup},
        {DailyChallengePopup},
        {DailyChallengeClaimPopup, {}, DailyChallengeClaim},
        {NotificationPromptPopup},
        {PrivacyPolicyPopup},
        {ForceUpdatePopup},
        {ConnectionSuccessPopup},
        {ReviewPopup},
        {WeeklyBestDetectivesPopup},
        {FollowUsPopup},
        {GiftPopup, {{"items", std::vector<RewardItem>{{CurrencyType::DoubleGain, 600}}}}},
        {PrivacyPolicyShortPopup},
        {InventoryPopup},
        {BoxPopup},
        {GiveBoxPopup, {}, GiveBox},
        {NotificationRewardPopup, {}, NotificationReward},
        {NewsletterPopup, {}, Newsletter},
        {HintPopup},
        {RollingOfferPopup, {}, OfferOf<&RollingOfferPopup>},
        {DoubleOfferPopup, {}, OfferOf<&DoubleOfferPopup>},
        {TripleOfferPopup, {}, OfferOf<&TripleOfferPopup>},
        {ChooseYourOfferPopup, {}, OfferOf<&ChooseYourOfferPopup>},
        {SurveyPopup, {}, Survey},
        {CollectionPopup},
        {WinterFairPopup, {}, EventOf<&WinterFairPopup>},
        {StoryCardPopup},
    };
}

} // namespace

std::vector<std::string> PopupTester::Keys() {
    std::vector<std::string> keys;
    // Copies the keys out of a temporary table, and calls no maker on the way.
    std::ranges::transform(Openers(), std::back_inserter(keys), &Opener::key);
    return keys;
}

// Takes the key by value, since it is still read after the score has been awaited, when the
// caller's string may be gone.
Task<> PopupTester::Open(std::string key) {
    // Kept in a local because the entry below is a reference into it.
    const std::vector<Opener> openers = Openers();
    // For an unknown key the search ends at the end of the table, and at then throws for that
    // index instead of reading past the last entry.
    const Opener& opener = openers.at(std::ranges::find(openers, key, &Opener::key) - openers.begin());
    // Fixed arguments always count as present, even when empty. Only a maker can give none.
    const Arguments args = opener.make != nullptr ? opener.make(services) : opener.args;
    if (!args) {
        co_return;
    }
    // The score is posted and awaited before the popup opens, so the leaderboard has had it by
    // then. The result is not looked at: after a post that AddScore reports as failed, the popup
    // opens all the same.
    if (key == PopupConstants::LevelFinishedPopup) {
        const auto& status = args->Get<Gameplay::LevelCompleteStatus>("levelCompleteStatus");
        co_await AddScore(SocialServices::LeaderboardConstants::GetStoryLeaderboardId(status.levelModel),
                          status.TotalScore());
    }
    auto& popups = services.Get<IPopupController>();
    co_await (key == PopupConstants::WarningPopup ? popups.OpenTopAsync(key, *args) : popups.OpenAsync(key, *args));
}

Task<std::optional<ScoreEntry>> PopupTester::AddScore(std::string leaderboardId, float score) {
    // The await stands inside the try, so that a failure arriving after the suspension is caught
    // here as well, and not just one thrown at the call.
    try {
        co_return co_await services.Get<Revizidur::Plx::Leaderboard::IPlxLeaderboardController>().AddScore(
            leaderboardId, score);
    } catch (const std::exception& failure) {
        PelvantoLogger::LogError(failure.what());
        co_return std::nullopt;
    }
}

} // namespace Com::Pelvanto::Nyra::Debug
