/*
 * Declares the IAdController that lets the game run with or without an ad wrapper. The wrapper is
 * fixed at construction, and each method checks it for null.
 */
#pragma once

#include "market/ads/IAdWrapper.h"

namespace Revizidur::AdSystem {

/// Passes everything to the ad wrapper. Without one there are simply never any ads.
class AdController final : public IAdController {
public:
    // Null is allowed. The wrapper is not owned, so it must outlive the controller.
    explicit AdController(IAdWrapper* wrapper) : wrapper(wrapper) {}

    void Initialize() override;
    void SetConsent(bool consent) override;
    void ShowBanner() override;
    void HideBanner() override;
    const Subject<bool>& OnInterstitialCompleted() const override;
    bool ShowInterstitial() override { return wrapper != nullptr && wrapper->ShowInterstitial(); }
    bool HasInterstitial() const override { return wrapper != nullptr && wrapper->HasInterstitial(); }
    const Subject<RewardedPlacement>& OnRewarded() const override;
    const Subject<>& OnRewardedCompleted() const override;
    const Observable<bool>& HasRewardedAd() const override;
    bool ShowRewardBasedVideo(const std::string& placementName) override;
    std::optional<std::string> RewardedLoadFailReason() const override;

private:
    IAdWrapper* wrapper;
    // Nothing is raised on these four members; they exist so that the getters can return
    // references when there is no wrapper.
    Subject<bool> noInterstitials;
    Subject<RewardedPlacement> noRewards;
    Subject<> noVideos;
    Observable<bool> never;
};

} // namespace Revizidur::AdSystem
