/*
 * Gathers balances, progress and dates from the game's systems into one profile and publishes it
 * when they change. Purchase events are followed from construction on, balance and level events
 * only once the progress has been loaded. The purchase flags and the two date texts are stored
 * between runs, while balances and progress are read from their systems at each refresh.
 */
#include "market/targeting/UserAttributesController.h"

#include "core/config/StoredJson.h"
#include "core/flow/GameManager.h"
#include "core/util/DateTimeHelper.h"
#include "core/util/TimeParser.h"
#include "core/util/TimeUtility.h"
#include "economy/balances/GoldSystem.h"
#include "economy/balances/HintSystem.h"
#include "economy/balances/StarSystem.h"
#include "economy/energy/EnergySystem.h"
#include "economy/inventory/InventorySystem.h"
#include "market/store/IPurchaseController.h"
#include "platform/text/Strings.h"
#include "progression/ILevelSystemController.h"

namespace Com::Pelvanto::Nyra::Market {

using namespace Economy;
using namespace LevelSystem;
using namespace Revizidur::PurchaseSystem;
using namespace Revizidur::TimeSystem;
using namespace Util::Config;
using Util::Constants::PreferencesConstants::UserAttributesPrefs;

// The stored profile is loaded before anything is subscribed, so a purchase event that comes early
// changes the loaded flags and is not overwritten by them.
UserAttributesController::UserAttributesController(GoldSystem& goldSystem, EnergySystem& energySystem,
                                                   HintSystem& hintSystem, StarSystem& starSystem,
                                                   InventorySystem& inventorySystem,
                                                   ILevelSystemController& levelSystemController,
                                                   Manager::GameManager& gameManager,
                                                   IPurchaseController& purchaseController)
    : goldSystem(goldSystem), energySystem(energySystem), hintSystem(hintSystem), starSystem(starSystem),
      inventorySystem(inventorySystem), levelSystemController(levelSystemController), gameManager(gameManager),
      profile(StoredJson::LoadOrEmpty<UserAttributesData>(UserAttributesPrefs)) {
    gameManager.OnPostLoadInitialize().SubscribeOnce(*this, [this] { Initialize(); });
    // The store replays and restores purchases while the game is still loading.
    purchaseController.OnPurchase().Subscribe(*this, [this] { Raise(profile.purchased); });
    purchaseController.OnPurchaseFail().Subscribe(*this, [this](const FailReason& why) { OnPurchaseFail(why); });
}

void UserAttributesController::Dispose() {
    // Within a run this text is written only here, so until then it still tells the end of the
    // previous run, which ReadDates needs.
    profile.lastLoginDateStr = Util::TimeUtility::GetDefaultDateTime();
    Save();
    ConfigManager::Get().Save();
}

void UserAttributesController::Initialize() {
    isInitialized = true;
    profile.firstOpenDate = gameManager.FirstOpenDate();
    Save();
    // Fills and publishes the profile at once, so the first publication does not wait for a
    // balance to change.
    OnAttribute();

    // Each event leads to a full reading, not to a change of one member, so the order in which
    // events arrive does not matter.
    const auto refresh = [this] { OnAttribute(); };
    goldSystem.Amount().Changed().Subscribe(*this, refresh);
    energySystem.Amount().Changed().Subscribe(*this, refresh);
    hintSystem.Amount().Changed().Subscribe(*this, refresh);
    starSystem.Amount().Changed().Subscribe(*this, refresh);
    inventorySystem.Inventory().Replaced().Subscribe(*this, refresh);
    levelSystemController.OnLevelCompleted().Subscribe(*this,
                                                       [this](const LevelModel& level) { OnLevelCompleted(level); });
    levelSystemController.OnMetaLevelComplete().Subscribe(*this, refresh);
    levelSystemController.OnMetaBuildingComplete().Subscribe(*this, refresh);
}

// Publishes after all three readings, so subscribers do not see new balances beside old progress.
void UserAttributesController::OnAttribute() {
    ReadBalances();
    ReadProgress();
    ReadDates();
    onUserAttributes.Publish(profile);
}

void UserAttributesController::ReadBalances() {
    profile.gold = goldSystem.Amount().Value();
    profile.energy = static_cast<float>(energySystem.Amount().Value());
    profile.hint = hintSystem.Amount().Value();
    profile.star = starSystem.Amount().Value();
    profile.basicBox = inventorySystem.GetAmount(ItemType::BasicBox);
    profile.premiumBox = inventorySystem.GetAmount(ItemType::PremiumBox);
}

void UserAttributesController::ReadProgress() {
    // There must be a last story, as value() throws on an empty optional. The story picks the
    // episode and the building picks the meta level, so each has to be read before the line that
    // uses it.
    profile.story = levelSystemController.GetLastStory().value().storyId;
    const EpisodeModel episode = levelSystemController.GetLastEpisode(profile.story);
    profile.episode = episode.episodeId;
    profile.clueLevel = episode.clueLastLevel;
    profile.metaBuilding = levelSystemController.GetLastMetaBuilding().buildingId;
    profile.metaLevel = levelSystemController.GetLastMetaGameLevelId(profile.metaBuilding);
}

void UserAttributesController::ReadDates() {
    const DateTime now = DateTimeHelper::GetTime();
    profile.dailyChallenge = TimeParser::ParseDateTime(profile.dailyChallengeStr.value_or(""));
    // Compares calendar dates, not a span of 24 hours: a challenge completed at 23:50 no longer
    // counts at 00:10. An unknown date gives false.
    profile.dailyChallengePlayed = profile.dailyChallenge && profile.dailyChallenge->Date() == now.Date();
    profile.lastLoginDate = TimeParser::ParseDateTime(profile.lastLoginDateStr.value_or(""));
    // The earlier time comes first in the subtraction, so an end exactly three days ago gives -3,
    // and a condition for such an absence reads lastLoginDay<=-3.
    profile.lastLoginDay = profile.lastLoginDate ? (*profile.lastLoginDate - now).Days() : -1;
}

void UserAttributesController::OnLevelCompleted(const LevelModel& level) {
    if (level.levelType == LevelType::DailyChallenge) {
        // Has to come before the refresh below, where ReadDates parses this text again.
        profile.dailyChallengeStr = Util::TimeUtility::GetDefaultDateTime();
        Save();
    }
    // A story level brings no refresh from here; its progress enters the profile with the next
    // refresh that another event causes.
    if (level.levelType != LevelType::Story) {
        OnAttribute();
    }
}

void UserAttributesController::OnPurchaseFail(const FailReason& failure) {
    // Lower case lets "Cancelled" and "USER_CANCEL" both match. Other failures leave the profile
    // as it was.
    if (Strings::ToLower(failure.reason).contains("cancel")) {
        Raise(profile.cancelled);
    }
}

void UserAttributesController::Raise(bool& flag) {
    // Nothing in this class sets a flag back to false, so once saved it holds for later runs too.
    flag = true;
    Save();
    // Before Initialize the balances and progress are still defaults, so the flag is only saved;
    // the first publication then carries it.
    if (isInitialized) {
        onUserAttributes.Publish(profile);
    }
}

void UserAttributesController::Save() const {
    StoredJson::Save(UserAttributesPrefs, profile);
}

} // namespace Com::Pelvanto::Nyra::Market
