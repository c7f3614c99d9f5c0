/*
 * Latches features open with saved flags and works out which tutorials are due. The constructor
 * records what is open already, then subscribes, so that a replaced inventory or a completed level
 * records what has opened since. Queries about an open feature accept either the flag or the live
 * state. Flags are only set here and not cleared, which is why a feature stays open once its box
 * or booster is gone. Tutorials have flags of their own, written by the Complete methods.
 */
#include "progression/features/ProgressFeatureManager.h"

#include "core/config/ConfigManager.h"
#include "economy/boosters/BoosterSystem.h"
#include "economy/currency/CurrencyConstants.h"
#include "economy/inventory/InventorySystem.h"
#include "progression/ILevelSystemController.h"

namespace Com::Pelvanto::Nyra::Manager::Progress {

using namespace Economy;
using namespace LevelSystem;
using namespace Util::Constants::PreferencesConstants;
using Util::Config::ConfigManager;

namespace {

constexpr int FirstStory = 0;
constexpr int FirstBuilding = 0;
constexpr int FirstRepair = 3;
constexpr int BoosterRowEpisode = 1;
constexpr int WeeklyBestEpisode = 3;

/// The first clue level of the episode opens the booster.
struct BoosterGate {
    BoosterType booster;
    int episodeId;
};

// Keep these in order of episode: CheckProgress takes the last entry as the end of the whole
// series, and its completion opens every booster in the list.
constexpr std::array BoosterGates = {BoosterGate{BoosterType::ObjectImage, 2},
                                     BoosterGate{BoosterType::DisableObjectName, 3},
                                     BoosterGate{BoosterType::DoubleGain, 4}};

// Only the value 1 counts as set; any other number reads as not set.
bool IsSet(std::string_view key) {
    return ConfigManager::Get().GetInt(key) == 1;
}

void Set(std::string_view key) {
    ConfigManager::Get().SetInt(key, 1);
}

// The booster's formatted value is part of the saved key, so a change in how it formats would
// leave the flags already stored unread.
std::string UnlockKey(BoosterType booster) {
    return fmt::format("{}{}", ProgressFeatureBoosterPrefs, booster);
}

std::string TutorialKey(BoosterType booster) {
    return fmt::format("{}{}", ProgressFeatureBoosterTutorialPrefs, booster);
}

// DoubleGain has one tutorial for all games. The other boosters have two: Difference and FindAll
// share "_difference", while Hidden and Memory share "_hidden".
std::string TutorialKey(BoosterType booster, GameType gameType) {
    if (booster == BoosterType::DoubleGain) {
        return TutorialKey(booster);
    }
    return TutorialKey(booster) +
           (gameType == GameType::Difference || gameType == GameType::FindAll ? "_difference" : "_hidden");
}

} // namespace

ProgressFeatureManager::ProgressFeatureManager(const InventorySystem& inventorySystem,
                                               const BoosterSystem& boosterSystem,
                                               ILevelSystemController& levelSystemController)
    : inventorySystem(inventorySystem), boosterSystem(boosterSystem), levelSystemController(levelSystemController) {
    // Both checks come before the subscriptions because the events only tell of later changes;
    // without them, a box or progress from an earlier session would wait for the next event to be
    // recorded.
    CheckBox();
    CheckProgress();
    inventorySystem.Inventory().Replaced().Subscribe(*this, [this] { CheckBox(); });
    levelSystemController.OnLevelCompleted().Subscribe(*this, [this] { CheckProgress(); });
}

bool ProgressFeatureManager::IsBoxUnlocked() const {
    return IsSet(ProgressFeatureBoxPrefs) || HasBox();
}

bool ProgressFeatureManager::ShowBoxTutorial() const {
    const MetaGameLevelModel level = levelSystemController.GetLastMetaLevel(FirstBuilding);
    // A last level other than 0 is taken as proof that the first repair is done. On level 0 the
    // object with id 3 itself must be among the completed ones.
    const bool hasRepaired = level.levelId != 0 || level.completedObjects.Contains(FirstRepair);
    // Asks HasBox and not IsBoxUnlocked, as the flag outlives the box and the tutorial needs one
    // in hand.
    return hasRepaired && HasBox() && !IsSet(ProgressFeatureBoxTutorialPrefs);
}

void ProgressFeatureManager::CompleteBoxTutorial() {
    Set(ProgressFeatureBoxTutorialPrefs);
}

bool ProgressFeatureManager::IsAnyBoosterUnlocked() const {
    // A booster in hand is not enough here: the row stays shut until episode 1 is unlocked.
    return IsEpisodeOpen(BoosterRowEpisode) &&
           std::ranges::any_of(CurrencyConstants::AllBoosters(),
                               [this](BoosterType booster) { return IsBoosterUnlocked(booster); });
}

bool ProgressFeatureManager::IsBoosterUnlocked(BoosterType booster) const {
    return IsSet(UnlockKey(booster)) || boosterSystem.CanBeActivated(booster);
}

// Reads the key without a game type, which a tutorial finished in whichever game sets. After
// ObjectImage is finished in Hidden this returns false, while the overload below still returns
// true for Difference.
bool ProgressFeatureManager::ShowBoosterTutorial(BoosterType booster) const {
    return IsBoosterUnlocked(booster) && !IsSet(TutorialKey(booster));
}

bool ProgressFeatureManager::ShowBoosterTutorial(BoosterType booster, GameType gameType) const {
    return IsBoosterUnlocked(booster) && !IsSet(TutorialKey(booster, gameType));
}

bool ProgressFeatureManager::HasAnyOtherBoosterTutorial(BoosterType booster) const {
    // "Earlier" means a lower enum value, so reordering BoosterType would change which tutorial
    // goes first.
    return std::ranges::any_of(CurrencyConstants::AllBoosters(),
                               [&](BoosterType other) { return other < booster && ShowBoosterTutorial(other); });
}

void ProgressFeatureManager::CompleteBoosterTutorial(BoosterType booster, GameType gameType) {
    // Both keys are needed, one for each ShowBoosterTutorial overload. For DoubleGain they are the
    // same key, and the second write changes nothing.
    Set(TutorialKey(booster));
    Set(TutorialKey(booster, gameType));
}

bool ProgressFeatureManager::IsDailyChallengeUnlocked() const {
    // Story 0 is only looked up while the flag is unset, and must exist then, since its value is
    // taken without a check.
    return IsSet(ProgressFeatureDailyChallengePrefs) || levelSystemController.GetStory(FirstStory).value().isCompleted;
}

bool ProgressFeatureManager::ShowDailyChallengeTutorial(bool hasOpenChallenge) const {
    return hasOpenChallenge && IsDailyChallengeUnlocked() && !IsSet(ProgressFeatureDailyChallengeTutorialPrefs);
}

void ProgressFeatureManager::CompleteDailyChallengeTutorial() {
    Set(ProgressFeatureDailyChallengeTutorialPrefs);
}

bool ProgressFeatureManager::IsWeeklyBestUnlocked() const {
    return IsSet(ProgressFeatureWeeklyBestPrefs) || IsEpisodeOpen(WeeklyBestEpisode);
}

bool ProgressFeatureManager::HasBox() const {
    return inventorySystem.HasAmount(ItemType::BasicBox, 1) || inventorySystem.HasAmount(ItemType::PremiumBox, 1);
}

bool ProgressFeatureManager::IsEpisodeOpen(int episodeId) const {
    return !levelSystemController.GetEpisode(FirstStory, episodeId).isLocked;
}

void ProgressFeatureManager::CheckBox() {
    if (HasBox()) {
        Set(ProgressFeatureBoxPrefs);
    }
}

void ProgressFeatureManager::CheckProgress() {
    // Once episode 4 is completed, all three boosters open, even if an earlier episode's clue
    // counter never reached 1.
    const bool areAllPassed = levelSystemController.GetEpisode(FirstStory, BoosterGates.back().episodeId).isCompleted;
    for (const auto& [booster, episodeId] : BoosterGates) {
        const EpisodeModel episode = levelSystemController.GetEpisode(FirstStory, episodeId);
        // An unlocked episode is not enough; its clue counter must have reached 1. With episode 2
        // at 1 and episode 3 at 0, ObjectImage opens and DisableObjectName waits.
        if (areAllPassed || (!episode.isLocked && episode.clueLastLevel >= 1)) {
            Set(UnlockKey(booster));
        }
    }
    if (IsDailyChallengeUnlocked()) {
        Set(ProgressFeatureDailyChallengePrefs);
    }
    // Weekly best needs only an unlocked episode 3, with no clue level passed. The query is also
    // true when the flag is already set, and then the same 1 is written again.
    if (IsWeeklyBestUnlocked()) {
        Set(ProgressFeatureWeeklyBestPrefs);
    }
}

} // namespace Com::Pelvanto::Nyra::Manager::Progress
