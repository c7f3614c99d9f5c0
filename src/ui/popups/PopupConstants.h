/*
 * Gives callers one spelling for the key of each popup. PopupController loads the template by this
 * text, but it caches and finds instances by what their PopupKey returns. If the two differ, the
 * popup still opens, yet GetPopup and SendMessage miss it under this key, and after its close it
 * is cached under the other one.
 */
#pragma once

/// The keys of the popups. Each is the key of a template whose popup answers PopupKey with it.
namespace Com::Pelvanto::Nyra::PopupSystem::PopupConstants {

// Keys are compared as text and not as pointers, so an equal string from elsewhere, such as loaded
// data, works as well.
inline constexpr const char* LevelFinishedPopup = "LevelFinishedPopup";
inline constexpr const char* LevelFinishedLeaderboardPopup = "LevelFinishedLeaderboardPopup";
inline constexpr const char* SecretObjectPopup = "SecretObjectPopup";
inline constexpr const char* DialogPopup = "DialogPopup";
inline constexpr const char* SettingsPopup = "SettingsPopup";
// MarketTab opens this one with the tab's number as its argument, or sends the number as a message
// when the popup is open already.
inline constexpr const char* MarketPopup = "MarketPopup";
inline constexpr const char* TutorialPopup = "TutorialPopup";
inline constexpr const char* MovementPopup = "MovementPopup";
inline constexpr const char* DownloadWarningPopup = "DownloadWarningPopup";
inline constexpr const char* DownloadPopup = "DownloadPopup";
inline constexpr const char* WarningPopup = "WarningPopup";
inline constexpr const char* DailyRewardPopup = "DailyRewardPopup";
inline constexpr const char* DailyRewardClaimPopup = "DailyRewardClaimPopup";
inline constexpr const char* PausePopup = "PausePopup";
inline constexpr const char* TimerPopup = "TimerPopup";
inline constexpr const char* PromotionPopup = "PromotionPopup";
inline constexpr const char* FacebookPromptPopup = "FacebookPromptPopup";
inline constexpr const char* EpisodePopup = "EpisodePopup";
inline constexpr const char* MiniGameOverPopup = "MiniGameOverPopup";
inline constexpr const char* StoryCompletedPopup = "StoryCompletedPopup";
inline constexpr const char* DailyChallengePopup = "DailyChallengePopup";
inline constexpr const char* DailyChallengeClaimPopup = "DailyChallengeClaimPopup";
inline constexpr const char* NotificationPromptPopup = "NotificationPromptPopup";
inline constexpr const char* PrivacyPolicyPopup = "PrivacyPolicyPopup";
// The whole text has to match, so this key and PrivacyPolicyPopup never stand for each other,
// although they begin alike.
inline constexpr const char* PrivacyPolicyShortPopup = "PrivacyPolicyShortPopup";
inline constexpr const char* ForceUpdatePopup = "ForceUpdatePopup";
inline constexpr const char* InventoryPopup = "InventoryPopup";
inline constexpr const char* BoxPopup = "BoxPopup";
inline constexpr const char* GiveBoxPopup = "GiveBoxPopup";
inline constexpr const char* ConnectionSuccessPopup = "ConnectionSuccessPopup";
inline constexpr const char* ReviewPopup = "ReviewPopup";
inline constexpr const char* NotificationRewardPopup = "NotificationRewardPopup";
inline constexpr const char* WeeklyBestDetectivesPopup = "WeeklyBestDetectivesPopup";
inline constexpr const char* NewsletterPopup = "NewsletterPopup";
inline constexpr const char* GiftPopup = "GiftPopup";
inline constexpr const char* HintPopup = "HintPopup";
inline constexpr const char* FollowUsPopup = "FollowUsPopup";
inline constexpr const char* RollingOfferPopup = "RollingOfferPopup";
inline constexpr const char* DoubleOfferPopup = "DoubleOfferPopup";
inline constexpr const char* TripleOfferPopup = "TripleOfferPopup";
inline constexpr const char* ChooseYourOfferPopup = "ChooseYourOfferPopup";
inline constexpr const char* SurveyPopup = "SurveyPopup";
// A key is first looked up when its popup is opened or preloaded. One without a popup template
// fails only then: an opening logs the error and gives none, while a preload passes it on to its
// caller.
inline constexpr const char* CollectionPopup = "CollectionPopup";

} // namespace Com::Pelvanto::Nyra::PopupSystem::PopupConstants
