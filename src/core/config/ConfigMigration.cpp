/*
 * Walks a fixed table of keys and copies each entry that the preferences still hold into the save
 * store, under the same key and through the accessor of its type. The copies gather in memory, and
 * a single Save then writes them together. The list of copied keys links the two halves: it is
 * built during the copying and used for the deletions after a successful Save. When the Save
 * fails, those entries stay where they are and the next call copies them again.
 */
#include "core/config/ConfigMigration.h"

#include "core/config/ConfigManager.h"
#include "platform/storage/Preferences.h"

#include <array>
#include <vector>

namespace Com::Pelvanto::Nyra::Util::ConfigMigration {

using namespace Constants::PreferencesConstants;
using Config::ConfigManager;

namespace {

// Chooses the getter and setter pair in Copy. The store has a separate key space for each type, so
// a row with the wrong type would put its value where the reader of that key never looks.
enum class MethodType { String, Int, Float };

struct LegacyKey {
    std::string_view key;
    MethodType methodType;
};

constexpr auto LegacyKeys = std::to_array<LegacyKey>({
    {CompletedAchievements, MethodType::String},
    {LastFacebookPromptDatePrefs, MethodType::String},
    {FacebookAttemptPrefs, MethodType::Int},
    {LastFollowUsPromptDatePrefs, MethodType::String},
    {FollowUsAttemptPrefs, MethodType::Int},
    {RateUsLastDatePrefs, MethodType::String},
    {RateUsAttemptPrefs, MethodType::Int},
    {PromotionLastDatePrefs, MethodType::String},
    {PromotionAttemptPrefs, MethodType::Int},
    {FirstOpenPrefs, MethodType::String},
    {HintGiftPrefs, MethodType::Int},
    {PrivacyPolicyPrefs, MethodType::Int},
    {NotificationRegisterPrefs, MethodType::Int},
    {NotificationLastDatePrefs, MethodType::String},
    {NotificationAttemptPrefs, MethodType::Int},
    {DailyLastDatePrefs, MethodType::String},
    {CurrentDayPrefs, MethodType::Int},
    {DailyChallengePrefs, MethodType::String},
    {NoAdsPrefs, MethodType::Int},
    {NonConsumablePrefs, MethodType::String},
    {PurchasedItems, MethodType::String},
    {MarketPrefs, MethodType::String},
    {TutorialPrefs, MethodType::Int},
    {NewsletterPrefs, MethodType::Int},
    {ProgressFeatureBoxPrefs, MethodType::Int},
    {ProgressFeatureBoxTutorialPrefs, MethodType::Int},
    {ProgressFeatureBoosterPrefs, MethodType::Int},
    {ProgressFeatureBoosterTutorialPrefs, MethodType::Int},
    {ProgressFeatureDailyChallengePrefs, MethodType::Int},
    {ProgressFeatureDailyChallengeTutorialPrefs, MethodType::Int},
    {ProgressFeatureWeeklyBestPrefs, MethodType::Int},
    {UserAttributesPrefs, MethodType::String},
    {SeedNumberPrefs, MethodType::Int},
    {EnergyPrefs, MethodType::Int},
    {EnergyLastDatePrefs, MethodType::String},
    {ObjectPrefs, MethodType::Int},
    {GoldPrefs, MethodType::Float},
    {HintPrefs, MethodType::Int},
    {BoosterPrefs, MethodType::String},
    {StarPrefs, MethodType::Int},
    {InventoryPrefs, MethodType::String},
    {CurrencyModifierPrefs, MethodType::String},
    {ProgressVersionPrefs, MethodType::Int},
    {WeeklyLastDatePref, MethodType::String},
    {WeeklyPref, MethodType::String},
});

/// One version kept the daily challenge under the empty name.
constexpr std::string_view UnnamedChallengeKey;

// Expects that the caller has found the key in the preferences; otherwise the getter's fallback
// would be stored as if it were a real value. The row for GoldPrefs, for example, is read with
// GetFloat and lands in the float space under "gold".
void Copy(const LegacyKey& legacy) {
    const Preferences& preferences = Preferences::Get();
    ConfigManager& config = ConfigManager::Get();
    switch (legacy.methodType) {
    case MethodType::String:
        return config.SetString(legacy.key, preferences.GetString(legacy.key));
    case MethodType::Int:
        return config.SetInt(legacy.key, preferences.GetInt(legacy.key));
    case MethodType::Float:
        return config.SetFloat(legacy.key, preferences.GetFloat(legacy.key));
    }
}

} // namespace

void CheckMigration() {
    Preferences& preferences = Preferences::Get();
    // This key has no row in the table: it is dropped without a copy, whatever the later Save
    // gives.
    preferences.DeleteKey(EnergyGiftPrefs);

    std::vector<std::string_view> copied;
    // First, so that an entry under the proper name wins.
    if (preferences.HasKey(UnnamedChallengeKey)) {
        ConfigManager::Get().SetString(DailyChallengePrefs, preferences.GetString(UnnamedChallengeKey));
        // Remembered under its old key, not under DailyChallengePrefs, because this list names
        // what to delete from the preferences.
        copied.push_back(UnnamedChallengeKey);
    }
    for (const LegacyKey& legacy : LegacyKeys) {
        if (preferences.HasKey(legacy.key)) {
            Copy(legacy);
            copied.push_back(legacy.key);
        }
    }
    // The test for an empty list comes first, so a start with nothing to move costs no write of
    // the file.
    if (!copied.empty() && ConfigManager::Get().Save()) {
        for (const std::string_view key : copied) {
            preferences.DeleteKey(key);
        }
    }
}

} // namespace Com::Pelvanto::Nyra::Util::ConfigMigration
