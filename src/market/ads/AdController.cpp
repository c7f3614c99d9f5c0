/*
 * Forwards each ad call to the wrapper, and answers for it when there is none. Actions then do
 * nothing, showing a video reports false, and the event getters return the controller's own
 * subjects, so subscribers need no special case.
 */
#include "market/ads/AdController.h"

namespace Revizidur::AdSystem {

void AdController::Initialize() {
    if (wrapper != nullptr) {
        wrapper->Initialize();
    }
}

void AdController::SetConsent(bool consent) {
    if (wrapper != nullptr) {
        wrapper->SetConsent(consent);
    }
}

void AdController::ShowBanner() {
    if (wrapper != nullptr) {
        wrapper->ShowBanner();
    }
}

void AdController::HideBanner() {
    if (wrapper != nullptr) {
        wrapper->HideBanner();
    }
}

const Subject<bool>& AdController::OnInterstitialCompleted() const {
    // Both branches are const lvalues of one type, so this returns a reference to the real subject
    // and not to a temporary copy.
    return wrapper != nullptr ? wrapper->OnInterstitialCompleted() : noInterstitials;
}

const Subject<RewardedPlacement>& AdController::OnRewarded() const {
    return wrapper != nullptr ? wrapper->OnRewarded() : noRewards;
}

const Subject<>& AdController::OnRewardedCompleted() const {
    return wrapper != nullptr ? wrapper->OnRewardedCompleted() : noVideos;
}

const Observable<bool>& AdController::HasRewardedAd() const {
    return wrapper != nullptr ? wrapper->HasRewardedAd() : never;
}

bool AdController::ShowRewardBasedVideo(const std::string& placementName) {
    return wrapper != nullptr && wrapper->ShowRewardBasedVideo(placementName);
}

std::optional<std::string> AdController::RewardedLoadFailReason() const {
    return wrapper != nullptr ? wrapper->RewardedLoadFailReason() : std::nullopt;
}

} // namespace Revizidur::AdSystem
