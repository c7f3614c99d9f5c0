// The part of DailyChallengeManager that fetches the challenges.

#include "core/util/JsonExtensions.h"
#include "core/util/PelvantoLogger.h"
#include "core/util/TimeParser.h"
#include "core/util/TimeUtility.h"
#include "liveops/LiveContent.h"
#include "liveops/challenge/DailyChallengeManager.h"
#include "online/account/IPlxAuthController.h"
#include "online/account/IPlxCoreController.h"
#include "online/backend/FirebaseWrapper.h"
#include "online/leaderboards/LeaderboardConstants.h"

namespace Com::Pelvanto::Nyra::LiveSystem {

using Backend::FirebaseStatus;
using Revizidur::JsonHelper::JsonExtensions::FromValue;
using Revizidur::Plx::Auth::PlxAuthStatus;
using Revizidur::TimeSystem::TimeParser::ParseUtcDateTime;

namespace {

// Also the label under which a failed reply is logged.
constexpr const char* Function = "getNyraDailyChallenge";

} // namespace

// Runs on each change of account or backend, so whichever becomes ready last starts the load.
// Until then the status stays Loading, and one failure among the three ends in NoChallenge.
void DailyChallengeManager::LoadDailyChallenges() {
    const PlxAuthStatus account = authController.AuthStatus().Value();
    const FirebaseStatus backend = firebaseWrapper.Status().Value();
    if (coreController.HasFailed() || account == PlxAuthStatus::Failed || backend == FirebaseStatus::Error) {
        DisposeDailyChallenges();
        loadStatus.Set(ChallengeLoadStatus::NoChallenge);
        return;
    }
    loadStatus.Set(ChallengeLoadStatus::Loading);
    if (account == PlxAuthStatus::Authenticated && backend == FirebaseStatus::Ready) {
        // Ends an older load first, so its late reply cannot add to the new list.
        DisposeDailyChallenges();
        LoadChallengesFromServer().OwnedBy(load);
    }
}

Task<> DailyChallengeManager::LoadChallengesFromServer() {
    const std::optional<Json> reply = co_await LiveContent::Request(firebaseWrapper, Function);
    try {
        if (reply) {
            Accept(*reply);
        }
    } catch (const std::exception&) {
        PelvantoLogger::LogException(std::current_exception(), Function);
    }
    // The list was emptied before the request, so it is empty here after no reply, an unreadable
    // one, or one without a dated challenge.
    if (loadedChallenges.empty()) {
        loadStatus.Set(ChallengeLoadStatus::NoChallenge);
    } else {
        Refresh();
    }
}

DailyChallengeManager::Reply DailyChallengeManager::Read(const Json& reply) {
    Reply read;
    for (DailyChallengeModel& challenge : FromValue<std::vector<DailyChallengeModel>>(reply.at("dailyChallenge"))) {
        // One bad date costs only its own challenge. With three challenges and one bad date, two
        // are returned and isWhole is false.
        const auto day = ParseUtcDateTime(challenge.date, Util::TimeUtility::DateFormat);
        if (!day) {
            PelvantoLogger::LogError(fmt::format("The challenge '{}' has no readable date", challenge.id));
            read.isWhole = false;
            continue;
        }
        challenge.challengeDate = *day;
        challenge.challengeLeaderboardId =
            SocialServices::LeaderboardConstants::GetLeaderboardId(challenge.leaderboardId);
        read.challenges.push_back(std::move(challenge));
    }
    return read;
}

void DailyChallengeManager::Accept(const Json& reply) {
    // Reads everything into a local first, so a throw leaves the loaded list as it was.
    Reply read = Read(reply);
    for (DailyChallengeModel& challenge : read.challenges) {
        // Only an active challenge counts down, and its end loads the whole list again. The
        // callback holds the manager, not the challenge, so the model can be moved afterwards.
        if (challenge.isActive) {
            challenge.countdown =
                std::make_unique<Util::Countdown>(challenge.timeLeft, [this] { LoadDailyChallenges(); });
        }
        loadedChallenges.push_back(std::make_shared<DailyChallengeModel>(std::move(challenge)));
    }
    isReplyWhole = read.isWhole;
}

void DailyChallengeManager::DisposeDailyChallenges() {
    // The load and the pass stop before the lists they work on are cleared.
    load.Reset();
    pass.Reset();
    // Others may still share a challenge, so clearing the list alone might leave its countdown
    // running and start another load.
    for (const Challenge& challenge : loadedChallenges) {
        challenge->countdown.reset();
    }
    loadedChallenges.clear();
    allChallenges.clear();
}

} // namespace Com::Pelvanto::Nyra::LiveSystem
