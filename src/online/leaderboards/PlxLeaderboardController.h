/*
 * Declares the controller that stands between the leaderboard interface and the backend. Its
 * requests go through Send, which reads the flag that InitializeAsync writes. Send is a template
 * whose body is in the .cpp file, so new requests that use it belong there too.
 */
#pragma once

#include "online/leaderboards/IPlxLeaderboardController.h"

namespace Platform {
// Forward declarations are enough here, because the class holds these services only by reference.
class ILeaderboards;
}

namespace Revizidur::Plx::Core {
class IPlxCoreController;
}

namespace Revizidur::Plx::Auth {
class IPlxAuthController;
}

namespace Revizidur::Plx::Leaderboard {

/// Passes requests to the backend's leaderboards once a player has signed in.
class PlxLeaderboardController final : public IPlxLeaderboardController, public Owner {
public:
    PlxLeaderboardController(Core::IPlxCoreController& plxCoreController, Auth::IPlxAuthController& plxAuthController,
                             ILeaderboards& leaderboards)
        : plxCoreController(plxCoreController), plxAuthController(plxAuthController), leaderboards(leaderboards) {}

    // Hands out the live observable, so a caller can subscribe to it as well as read it. The
    // reference is valid only as long as the controller.
    const Observable<bool>& IsInitialized() const override { return isInitialized; }
    Task<> InitializeAsync() override;

    Task<std::optional<ScoreEntry>> AddScore(std::string leaderboardId, double score) override;
    Task<std::optional<ScorePage>> GetScores(std::string leaderboardId, int limit, int offset) override;
    Task<std::optional<ScoreEntry>> GetPlayerScore(std::string leaderboardId) override;
    Task<std::optional<ScoreRange>> GetPlayerRange(std::string leaderboardId, int rangeLimit) override;
    Task<std::optional<VersionList>> GetLeaderboardVersions(std::string leaderboardId, int limit) override;
    Task<std::optional<VersionScoreEntry>> GetPlayerVersionScore(std::string leaderboardId,
                                                                 std::string versionId) override;
    Task<std::optional<VersionScorePage>> GetVersionScores(std::string leaderboardId, std::string versionId, int limit,
                                                           int offset) override;
    Task<std::optional<VersionScoreRange>> GetVersionPlayerRange(std::string leaderboardId, std::string versionId,
                                                                 int rangeLimit) override;

private:
    /// Makes the request, before the first wait, if the controller is initialised.
    template <class T>
    Task<std::optional<T>> Send(std::function<Task<T>()> request);

    // The three services are borrowed and must outlive the controller, including requests still
    // under way.
    Core::IPlxCoreController& plxCoreController;
    Auth::IPlxAuthController& plxAuthController;
    ILeaderboards& leaderboards;
    // Written only at the end of InitializeAsync, so during a repeated initialisation requests
    // still follow the previous result.
    Observable<bool> isInitialized;
};

} // namespace Revizidur::Plx::Leaderboard
