/*
 * Puts the mediation service behind the game's advertising interface. Callers act through the
 * overrides, and results come back through the subjects and observables, which the private
 * handlers fill from the service's events. Readiness of an interstitial is asked of the service
 * each time, while that of a rewarded video is also kept as an observable.
 */
#pragma once

#include "market/ads/IAdWrapper.h"
#include "market/ads/IronsourceConfig.h"

#include <map>

namespace Revizidur::AdSystem {

class AudienceNetworkManager;

/// Advertising through the ad-mediation service. It keeps one ad of each enabled kind loaded, and silences the game
/// while one is on screen.
class IronsourceWrapper final : public IAdWrapper, public Owner {
public:
    IronsourceWrapper(IronsourceConfig config, AudienceNetworkManager& partner, IAdMediation& service);

    const Observable<bool>& IsInitialized() const override { return isInitialized; }
    const Subject<bool>& OnInterstitialCompleted() const override { return onInterstitialCompleted; }
    const Subject<RewardedPlacement>& OnRewarded() const override { return onRewarded; }
    const Subject<>& OnRewardedCompleted() const override { return onRewardedCompleted; }
    const Observable<bool>& HasRewardedAd() const override { return hasRewardedAd; }
    std::optional<std::string> RewardedLoadFailReason() const override { return rewardedLoadFailReason; }

    // Does not wait for the start-up; IsInitialized tells when the service is running. Each call
    // runs the whole sequence, so call it once.
    void Initialize() override { Start().Forget(); }
    void SetConsent(bool consent) override { service.SetConsent(consent); }
    void ShowBanner() override { service.SetBannerVisible(true); }
    void HideBanner() override { service.SetBannerVisible(false); }
    bool ShowInterstitial() override;
    bool HasInterstitial() const override { return service.IsReady(AdFormat::Interstitial); }
    bool ShowRewardBasedVideo(const std::string& placementName) override;

private:
    Task<> Start();
    void Configure();
    void Listen();
    void RequestFirstAds();

    /// Loads a banner or an interstitial, with back-off until there is one.
    void Request(AdFormat format);
    Task<bool> TryLoad(AdFormat format);

    void OnLoaded(AdFormat format);
    void OnLoadFailed(AdFormat format, const AdError& error);
    void Refocus(AdFormat format, bool wasShown);

    IronsourceConfig config;
    // Held by reference, like `service`, so both must outlive this object.
    AudienceNetworkManager& partner;
    IAdMediation& service;
    // The result of the latest load for each format. TryLoad puts in a new source at every
    // attempt, and the load events settle it.
    std::map<AdFormat, CompletionSource<bool>> loads;
    Observable<bool> isInitialized;
    Subject<bool> onInterstitialCompleted;
    Subject<RewardedPlacement> onRewarded;
    Subject<> onRewardedCompleted;
    Observable<bool> hasRewardedAd;
    // Stays set when a later load succeeds, so a value here does not mean that no video is
    // available.
    std::optional<std::string> rewardedLoadFailReason;
};

} // namespace Revizidur::AdSystem
