/*
 * Names the values of the save store, grouped by the type under which they are kept. The group
 * matters as much as the text, because the store has one key space for each type and a key asked
 * for through another type's accessor is not found. ConfigMigration looks up old entries in the
 * preferences by these same texts, so a changed text would lose sight of the old entry as well as
 * the saved one. A key that should be migrated also needs a row in its table.
 */
#pragma once

#include "core/util/Prelude.h"

#include <string_view>

/// The keys of the save store. Existing save files use these texts, so their spelling never changes.
namespace Com::Pelvanto::Nyra::Util::Constants::PreferencesConstants {

// Integers. The two that end in an underscore are prefixes, completed by the name of a booster.
inline constexpr std::string_view FacebookAttemptPrefs = "FacebookAttempt";
inline constexpr std::string_view FollowUsAttemptPrefs = "FollowUsAttempt";
// The text begins with "last" like a date, but the value is an integer; the date that goes with it
// is kept under "lastRateUsDay".
inline constexpr std::string_view RateUsAttemptPrefs = "lastRateUsAttempt";
inline constexpr std::string_view PromotionAttemptPrefs = "promotionAttempt";
inline constexpr std::string_view HintGiftPrefs = "hintGift";
inline constexpr std::string_view PrivacyPolicyPrefs = "currentPrivacyPolicyVersion";
inline constexpr std::string_view NotificationRegisterPrefs = "notificationRegisterStatus";
inline constexpr std::string_view NotificationAttemptPrefs = "notificationAttempt";
inline constexpr std::string_view CurrentDayPrefs = "currentDay";
inline constexpr std::string_view NoAdsPrefs = "noAds";
// 1 shows the tutorials and 0 hides them. TutorialUtility reads an absent key as 1.
inline constexpr std::string_view TutorialPrefs = "tutorial";
inline constexpr std::string_view NewsletterPrefs = "newsletterVersion";
inline constexpr std::string_view ProgressFeatureBoxPrefs = "progressFeatureBox";
inline constexpr std::string_view ProgressFeatureBoxTutorialPrefs = "progressFeatureBoxTutorial";
inline constexpr std::string_view ProgressFeatureBoosterPrefs = "progressFeatureBooster_";
inline constexpr std::string_view ProgressFeatureBoosterTutorialPrefs = "progressFeatureBoosterTutorial_";
inline constexpr std::string_view ProgressFeatureDailyChallengePrefs = "progressFeatureDailyChallenge";
inline constexpr std::string_view ProgressFeatureDailyChallengeTutorialPrefs = "progressFeatureDailyChallengeTutorial";
// The text has no "Feature" in it, unlike its neighbours, so it cannot be derived from the
// constant's name.
inline constexpr std::string_view ProgressFeatureWeeklyBestPrefs = "progressWeeklyBest";
inline constexpr std::string_view SeedNumberPrefs = "seedNumber";
inline constexpr std::string_view EnergyPrefs = "energy";
inline constexpr std::string_view ObjectPrefs = "object";
inline constexpr std::string_view HintPrefs = "hint";
inline constexpr std::string_view StarPrefs = "star";
inline constexpr std::string_view ProgressVersionPrefs = "progressPrefsVersion";

// Floats.
inline constexpr std::string_view GoldPrefs = "gold";

// Texts: dates, lists and JSON records.
inline constexpr std::string_view CompletedAchievements = "completedAchievements";
// This key and the next have no row in the migration table, so ConfigMigration does not move them
// out of the preferences.
inline constexpr std::string_view SettledPurchases = "settledPurchases";
inline constexpr std::string_view OpenOrders = "openOrders";
inline constexpr std::string_view LastFacebookPromptDatePrefs = "FacebookPromptLastDate";
inline constexpr std::string_view LastFollowUsPromptDatePrefs = "FollowUsPromptLastDate";
inline constexpr std::string_view RateUsLastDatePrefs = "lastRateUsDay";
// Kept as text although it speaks of an hour, and so is "notificationHour" below; both are
// migrated as strings.
inline constexpr std::string_view PromotionLastDatePrefs = "promotionHour";
// The odd spelling has to stay. With any other text GameManager would find no stored date and
// would take the current time as the first opening.
inline constexpr std::string_view FirstOpenPrefs = "firstIpenDate";
inline constexpr std::string_view NotificationLastDatePrefs = "notificationHour";
inline constexpr std::string_view DailyLastDatePrefs = "lastDailyDate";
// The migration can fill this from two old entries, one without a name and one under this text;
// the latter is copied last.
inline constexpr std::string_view DailyChallengePrefs = "dailyChallenge";
inline constexpr std::string_view NonConsumablePrefs = "nonConsumableItems";
inline constexpr std::string_view PurchasedItems = "purchasedItems";
inline constexpr std::string_view MarketPrefs = "marketPrefs";
inline constexpr std::string_view UserAttributesPrefs = "userAttributes";
inline constexpr std::string_view EnergyLastDatePrefs = "lastEnergyDate";
inline constexpr std::string_view BoosterPrefs = "booster";
inline constexpr std::string_view InventoryPrefs = "inventory";
inline constexpr std::string_view CurrencyModifierPrefs = "currencyModifier";
inline constexpr std::string_view WeeklyLastDatePref = "Weekly_Best_Detectives_Date";
// Not in the migration table, unlike the other two weekly keys.
inline constexpr std::string_view WeeklyEndDatePref = "Weekly_Best_Detectives_End";
inline constexpr std::string_view WeeklyPref = "Weekly_Best_Detectives";
// From here to the end of the texts, none of the keys is in the migration table.
inline constexpr std::string_view CollectionPrefs = "unlockedCollections";
inline constexpr std::string_view CollectionClaimedPrefs = "claimedSubCollections";
inline constexpr std::string_view JustUnlockedCollectionPrefs = "justUnlockedCollections";
inline constexpr std::string_view CompletedSurveys = "completedSurveys";

// Retired: deleted wherever it is found.
inline constexpr std::string_view EnergyGiftPrefs = "energyGift";

} // namespace Com::Pelvanto::Nyra::Util::Constants::PreferencesConstants
