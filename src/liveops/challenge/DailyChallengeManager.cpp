/*
 * Decides when challenges are loaded, sorted and announced. Changes of the core, the account or
 * the backend lead to a load, and a recorded result or a call to Refresh leads to a new pass over
 * the loaded list. Each change of the load status then settles whether the player is to be
 * reminded. Loads, passes and reminders each have a lifetime, which is reset to end the older run.
 */
#include "liveops/challenge/DailyChallengeManager.h"

#include "content/language/ILanguageController.h"
#include "engagement/notifications/ILocalNotificationController.h"
#include "engagement/notifications/NotificationIds.h"
#include "online/account/IPlxAuthController.h"
#include "online/account/IPlxCoreController.h"
#include "online/backend/FirebaseWrapper.h"
#include "platform/async/Wait.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

using Backend::FirebaseStatus;
using Revizidur::Plx::Auth::PlxAuthStatus;

namespace {

// Four hours in seconds, 14400.
constexpr int PlayNotificationDelay = 4 * 60 * 60;

} // namespace

DailyChallengeManager::DailyChallengeManager(
    Backend::FirebaseWrapper& firebaseWrapper, Revizidur::Plx::Core::IPlxCoreController& coreController,
    Revizidur::Plx::Auth::IPlxAuthController& authController, DailyChallengeLeaderboard& leaderboard,
    Revizidur::NotificationSystem::ILocalNotificationController& localNotificationController,
    Revizidur::LanguageSystem::ILanguageController& languageController)
    : firebaseWrapper(firebaseWrapper), coreController(coreController), authController(authController),
      leaderboard(leaderboard), localNotificationController(localNotificationController),
      languageController(languageController) {
    // Without the core no sign-in ever ends, so the account's status would never say that it failed.
    coreController.IsInitialized().Subscribe(*this, [this](bool) {
        // Without "this->" the name would mean the constructor's parameter, which the lambda does
        // not capture.
        if (this->coreController.HasFailed()) {
            LoadDailyChallenges();
        }
    });
    authController.AuthStatus().Subscribe(*this, [this](PlxAuthStatus status) {
        // Waiting settles nothing yet, so only an outcome, good or bad, is acted on.
        if (status != PlxAuthStatus::Waiting) {
            LoadDailyChallenges();
        }
    });
    firebaseWrapper.Status().Subscribe(*this, [this](FirebaseStatus status) {
        if (status != FirebaseStatus::Waiting) {
            LoadDailyChallenges();
        }
    });
    loadStatus.Subscribe(*this, [this](ChallengeLoadStatus) { OnChallengesUpdate(); });
}

void DailyChallengeManager::CompleteChallenge(std::string challengeId, int rank, float score) {
    // Recorded before the refresh, so that the new pass already finds the result.
    prefs.AddChallengePrefs(std::move(challengeId), rank, score);
    Refresh();
}

bool DailyChallengeManager::ClaimChallenge(std::string_view challengeId) {
    // Must be asked before the removal, which wipes out the answer. The first claim of a played
    // challenge returns true, the next one false.
    const bool hadResult = prefs.GetChallengePrefs(challengeId) != nullptr;
    prefs.RemoveChallengePrefs(challengeId);
    return hadResult;
}

void DailyChallengeManager::Refresh() {
    // Without a reply there is nothing to sort, and the status is the load's to set.
    if (!loadedChallenges.empty()) {
        // Ends the running pass before another begins, so two never work on the same challenges.
        pass.Reset();
        ProcessChallenges().OwnedBy(pass);
    }
}

void DailyChallengeManager::OnChallengesUpdate() {
    // Drops a reminder that still waits for the language. One that was already scheduled is
    // cancelled below, once no challenge is playable.
    reminder.Reset();
    if (std::ranges::any_of(allChallenges, &DailyChallengeModel::IsPlayable)) {
        SetNotification().OwnedBy(reminder);
    } else {
        localNotificationController.CancelNotification(NotificationIds::ChallengeToPlay);
    }
}

Task<> DailyChallengeManager::SetNotification() {
    // The texts are looked up only once the language is ready.
    co_await WaitUntilNot(languageController.IsLanguageReady(), false);
    localNotificationController.ScheduleLocalNotification(
        {.id = NotificationIds::ChallengeToPlay,
         .delay = PlayNotificationDelay,
         .title = languageController.GetText("DailyChallengePlayTitle"),
         .text = languageController.GetText("DailyChallengePlayText")});
}

} // namespace Com::Pelvanto::Nyra::LiveSystem
