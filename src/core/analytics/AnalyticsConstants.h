/*
 * Holds fixed texts to use as values in analytics fields, plus a function that turns a tab index
 * into such a text. All of it is constexpr and refers to string literals, so the views stay valid
 * for the whole run and nothing needs setting up first.
 */
#pragma once

#include <string_view>

/// The reasons and details that go into analytics events.
namespace Com::Pelvanto::Nyra::AnalyticsSystem::AnalyticsConstants {

// The Analytics prefix is part of the identifier only; the text goes without it.
inline constexpr std::string_view AnalyticsTutorial = "Tutorial";
inline constexpr std::string_view AnalyticsTest = "Test";
inline constexpr std::string_view AnalyticsNotification = "Notification";
inline constexpr std::string_view AnalyticsMarketPack = "MarketPack";
inline constexpr std::string_view AnalyticsGameAdEnergy = "GameAdEnergy";
inline constexpr std::string_view AnalyticsMiniGameAdEnergy = "MiniGameAdEnergy";
inline constexpr std::string_view AnalyticsGameBooster = "GameBooster";
// The text has a "Game" that the identifier lacks, so take care when matching reports to code.
inline constexpr std::string_view AnalyticsBonus = "GameBonus";
inline constexpr std::string_view AnalyticsGameReward = "GameReward";
inline constexpr std::string_view AnalyticsGameGoldDouble = "GameGoldDouble";
inline constexpr std::string_view AnalyticsGameBoosterDouble = "GameBoosterDouble";
inline constexpr std::string_view AnalyticsGameHint = "GameHint";
inline constexpr std::string_view AnalyticsGameEnergy = "GameEnergy";
inline constexpr std::string_view AnalyticsGameStar = "GameStar";
// Here too the text says more than the identifier: "DashboardGift".
inline constexpr std::string_view AnalyticsGift = "DashboardGift";
inline constexpr std::string_view AnalyticsCollection = "Collection";
inline constexpr std::string_view AnalyticsMiniGameEnergy = "MiniGameEnergy";
inline constexpr std::string_view AnalyticsMiniGameSpeedUp = "MiniGameSpeedUp";
inline constexpr std::string_view AnalyticsDailyReward = "DailyReward";
inline constexpr std::string_view AnalyticsDailyChallengeReward = "DailyChallengeReward";
inline constexpr std::string_view AnalyticsMiniGame = "MiniGame";
inline constexpr std::string_view AnalyticsLevelGame = "LevelGame";
inline constexpr std::string_view AnalyticsSuspend = "Suspend";
inline constexpr std::string_view AnalyticsUnsuspend = "Unsuspend";
inline constexpr std::string_view AnalyticsQuit = "Quit";
inline constexpr std::string_view AnalyticsLater = "Later";
inline constexpr std::string_view AnalyticsMetaGame = "MetaGame";
inline constexpr std::string_view AnalyticsBox = "Box";
inline constexpr std::string_view AnalyticsClaim = "Claim";
inline constexpr std::string_view AnalyticsClose = "Close";
inline constexpr std::string_view AnalyticsWaitingUserInput = "WaitingUserInput";
inline constexpr std::string_view AnalyticsComplete = "Complete";
inline constexpr std::string_view AnalyticsSkip = "Skip";
inline constexpr std::string_view AnalyticsOk = "Ok";
// This and the next constant repeat texts from AnalyticEvents, where they are declared separately;
// changing one side leaves the other as it was.
inline constexpr std::string_view AnalyticsPurchaseSuccess = "PurchaseSuccess";
inline constexpr std::string_view AnalyticsPurchaseFailed = "PurchaseFailed";
inline constexpr std::string_view AnalyticsYoutube = "Youtube";
inline constexpr std::string_view AnalyticsFacebook = "Facebook";
inline constexpr std::string_view AnalyticsInstagram = "Instagram";
inline constexpr std::string_view AnalyticsPlay = "Play";
inline constexpr std::string_view AnalyticsAnswerLeft = "AnswerLeft";
inline constexpr std::string_view AnalyticsAnswerRight = "AnswerRight";
inline constexpr std::string_view AnalyticsAnswerStar = "AnswerStar";

/// The name of the home screen's tab at `index`.
constexpr std::string_view DashboardTabToName(int index) {
    // The mapping depends on the order of the tabs. If they are reordered without a change here,
    // they are reported under each other's names.
    switch (index) {
    case 0:
        return "Map";
    case 1:
        // The same text as AnalyticsMetaGame, but written out again, so the two have to be changed
        // together.
        return "MetaGame";
    case 2:
        return "Story";
    default:
        // Catches negative indexes as well as 3 and above, so a bad index gives a readable name
        // instead of a failure.
        return "Unknown";
    }
}

} // namespace Com::Pelvanto::Nyra::AnalyticsSystem::AnalyticsConstants
