#pragma once

#include "liveops/challenge/DailyChallengeLeaderboard.h"
#include "liveops/challenge/DailyChallengePrefsUtility.h"
#include "liveops/challenge/IDailyChallengeManager.h"
#include "platform/storage/Json.h"

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

namespace Revizidur::NotificationSystem {
class ILocalNotificationController;
}

namespace Revizidur::Plx::Core {
class IPlxCoreController;
}
namespace Revizidur::Plx::Auth {
class IPlxAuthController;
}

namespace Com::Pelvanto::Nyra::Backend {
class FirebaseWrapper;
}

namespace Com::Pelvanto::Nyra::LiveSystem {

/// Fetches the challenges once the account and the backend are ready, and again whenever one runs out. It sorts them
/// against the recorded results, and reminds the player of one that is waiting. A newer load or pass ends an older one.
class DailyChallengeManager final : public IDailyChallengeManager, public Owner {
public:
    DailyChallengeManager(Backend::FirebaseWrapper& firebaseWrapper,
                          Revizidur::Plx::Core::IPlxCoreController& coreController,
                          Revizidur::Plx::Auth::IPlxAuthController& authController,
                          DailyChallengeLeaderboard& leaderboard,
                          Revizidur::NotificationSystem::ILocalNotificationController& localNotificationController,
                          Revizidur::LanguageSystem::ILanguageController& languageController);
    ~DailyChallengeManager() override { DisposeDailyChallenges(); }

    const std::vector<DailyChallengePtr>& DailyChallenges() const override { return allChallenges; }
    const Observable<ChallengeLoadStatus>& LoadStatus() const override { return loadStatus; }

    void CompleteChallenge(std::string challengeId, int rank, float score) override;
    bool ClaimChallenge(std::string_view challengeId) override;
    void Refresh() override;
    /// A pass reads every rank anyway.
    void RefreshRank() override { Refresh(); }

    /// What a reply of the cloud function holds.
    struct Reply {
        /// Dated, and with their leaderboards. One without a readable date is logged and left out.
        std::vector<DailyChallengeModel> challenges;
        /// Whether none was left out.
        bool isWhole = true;
    };
    /// Throws when the reply is not a list of challenges.
    static Reply Read(const Json& reply);

private:
    using Challenge = std::shared_ptr<DailyChallengeModel>;

    void LoadDailyChallenges();
    Task<> LoadChallengesFromServer();
    /// Throws, having changed nothing, when the reply is not a list of challenges.
    void Accept(const Json& reply);
    void DisposeDailyChallenges();

    Task<> ProcessChallenges();
    Task<> SetLeaderboard(Challenge challenge);
    /// False for a challenge that is not to be shown.
    bool Classify(DailyChallengeModel& challenge) const;

    void OnChallengesUpdate();
    Task<> SetNotification();

    Backend::FirebaseWrapper& firebaseWrapper;
    Revizidur::Plx::Core::IPlxCoreController& coreController;
    Revizidur::Plx::Auth::IPlxAuthController& authController;
    DailyChallengeLeaderboard& leaderboard;
    Revizidur::NotificationSystem::ILocalNotificationController& localNotificationController;
    Revizidur::LanguageSystem::ILanguageController& languageController;

    DailyChallengePrefsUtility prefs;
    /// The latest reply; empty while there is none.
    std::vector<Challenge> loadedChallenges;
    /// Whether that reply could be read in full. Only then does it prove a result out of date.
    bool isReplyWhole = false;
    std::vector<DailyChallengePtr> allChallenges;
    Observable<ChallengeLoadStatus> loadStatus{ChallengeLoadStatus::Loading};
    Lifetime load;
    Lifetime pass;
    Lifetime reminder;
};

} // namespace Com::Pelvanto::Nyra::LiveSystem
