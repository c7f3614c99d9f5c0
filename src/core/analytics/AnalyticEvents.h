/*
 * Gives compile-time names to the strings that analytics calls pass around, so that a misspelt
 * constant fails the build where a misspelt literal would be sent as it is. AnalyticsManager uses
 * some as event names and others as field names, and its Tenjin filter looks fields up by
 * constants from the same set. The type does not tell these uses apart: each constant is a
 * string_view over a literal that lives as long as the program. The text, not the identifier, is
 * what gets sent.
 */
#pragma once

#include <string_view>

/// The names of analytics events, of their fields and, in lower case, of user properties.
namespace Com::Pelvanto::Nyra::AnalyticsSystem::AnalyticEvents {

inline constexpr std::string_view NoEnergy = "NoEnergy";
inline constexpr std::string_view NoRewardedVideo = "NoRewardedVideo";
inline constexpr std::string_view NoGold = "NoGold";
inline constexpr std::string_view PurchaseSuccess = "PurchaseSuccess";
inline constexpr std::string_view PurchaseFailed = "PurchaseFailed";
inline constexpr std::string_view Buy = "Buy";
// LogResourceEvent sends this with FlowType, ResourceType, Amount, ItemType, ItemId and Delta.
inline constexpr std::string_view ResourceEvent = "ResourceEvent";
// LogProgressionEvent sends this, and LogTenjinEvent compares event names with it, so an event
// under another name is not forwarded to Tenjin there.
inline constexpr std::string_view ProgressionEvent = "ProgressionEvent";
inline constexpr std::string_view Download = "Download";
inline constexpr std::string_view MiniGame = "MiniGame";
inline constexpr std::string_view ObjectFound = "ObjectFound";
inline constexpr std::string_view ChapterStar = "ChapterStar";
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view DialogStepRead = "DialogStepRead";
inline constexpr std::string_view DialogRead = "DialogRead";
inline constexpr std::string_view SkipTutorial = "SkipTutorial";
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view Notification = "Notification";
inline constexpr std::string_view ViewPopup = "ViewPopup";
inline constexpr std::string_view NotificationClicked = "NotificationClicked";
inline constexpr std::string_view AchievementsClicked = "AchievementsClicked";
inline constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";
inline constexpr std::string_view ForceUpdateClick = "ForceUpdateClick";
inline constexpr std::string_view DashboardTabView = "DashboardTabView";
inline constexpr std::string_view FixMetaGameObject = "FixMetaGameObject";
inline constexpr std::string_view FacebookPrompt = "FacebookPrompt";
inline constexpr std::string_view FacebookLogin = "FacebookLogin";
inline constexpr std::string_view FacebookLogout = "FacebookLogout";
inline constexpr std::string_view FollowUs = "FollowUs";
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view AutoPopup = "AutoPopup";
inline constexpr std::string_view Survey = "Survey";
inline constexpr std::string_view UserEnergy = "UserEnergy";
inline constexpr std::string_view UserGold = "UserGold";
inline constexpr std::string_view UserHint = "UserHint";
inline constexpr std::string_view UserStar = "UserStar";
inline constexpr std::string_view UserMetaProgress = "UserMetaProgress";
inline constexpr std::string_view UserStoryProgress = "UserStoryProgress";
inline constexpr std::string_view EventValue = "EventValue";
inline constexpr std::string_view Amount = "Amount";
inline constexpr std::string_view Score = "Score";
inline constexpr std::string_view Candy = "Candy";
inline constexpr std::string_view Time = "Time";
inline constexpr std::string_view HintUsed = "HintUsed";
inline constexpr std::string_view Star = "Star";
inline constexpr std::string_view Delta = "Delta";
inline constexpr std::string_view CurrentGold = "CurrentGold";
inline constexpr std::string_view CurrentEnergy = "CurrentEnergy";
inline constexpr std::string_view CurrentHint = "CurrentHint";
inline constexpr std::string_view CurrentStar = "CurrentStar";
// LogResourceEvent fills this with "add" or "spend", depending on its flag.
inline constexpr std::string_view FlowType = "FlowType";
inline constexpr std::string_view ResourceType = "ResourceType";
// Carries the enumerator's name as text, such as "Complete". The enumerator itself would be stored
// as an empty value and left out of the backend's parameters.
inline constexpr std::string_view ProgressionStatus = "ProgressionStatus";
inline constexpr std::string_view Confirm = "Confirm";
// LogTenjinEvent forwards a completed progression only if this field is "ClueLevel". If the field
// is absent, the lookup throws; the inner guard in LogEvent contains that, and the event still
// goes on to Firebase.
inline constexpr std::string_view LevelType = "LevelType";
inline constexpr std::string_view MiniGameType = "MiniGameType";
inline constexpr std::string_view MiniGameId = "MiniGameId";
inline constexpr std::string_view ItemType = "ItemType";
inline constexpr std::string_view ItemId = "ItemId";
inline constexpr std::string_view StoreId = "StoreId";
inline constexpr std::string_view Popup = "Popup";
inline constexpr std::string_view BoolValue = "BoolValue";
inline constexpr std::string_view IsStory = "IsStory";
inline constexpr std::string_view IsMiniGamesCompleted = "IsMiniGamesCompleted";
inline constexpr std::string_view Reason = "Reason";
inline constexpr std::string_view Message = "Message";
inline constexpr std::string_view Title = "Title";
inline constexpr std::string_view Other = "Other";
// From here to PlayGamePlayerName the text is in snake case, so a search for the identifier does
// not find the text.
inline constexpr std::string_view FacebookId = "facebook_id";
inline constexpr std::string_view FacebookPlayerName = "facebook_player_name";
inline constexpr std::string_view FacebookEmail = "facebook_email";
inline constexpr std::string_view PlayGameId = "play_games_id";
inline constexpr std::string_view PlayGamePlayerName = "play_games_player_name";
// A prefix, not a whole name: LogProgressionEvent appends a zero-based index, so the second
// progression is stored under "Progression_1".
inline constexpr std::string_view Progression = "Progression_";
// These spell out what the prefix yields for indexes 0 to 5. The loop that writes the fields has
// no such limit: a seventh entry becomes "Progression_6". If the prefix changes, these must change
// with it, or the lookups of the first three in LogTenjinEvent will throw.
inline constexpr std::string_view Progression0 = "Progression_0";
inline constexpr std::string_view Progression1 = "Progression_1";
inline constexpr std::string_view Progression2 = "Progression_2";
inline constexpr std::string_view Progression3 = "Progression_3";
inline constexpr std::string_view Progression4 = "Progression_4";
inline constexpr std::string_view Progression5 = "Progression_5";

} // namespace Com::Pelvanto::Nyra::AnalyticsSystem::AnalyticEvents
