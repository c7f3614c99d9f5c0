#pragma once

#include "core/util/Prelude.h"
#include "platform/async/Observable.h"

#include <optional>
#include <string>

namespace Revizidur::AdSystem {

/// A rewarded video that has earned its reward.
struct RewardedPlacement {
    std::string rewardName;
    int rewardAmount = 0;
    std::string placementName;
};

/// The game's advertising. Until ads have loaded, every query answers false and nothing is shown.
class IAdController {
public:
    virtual ~IAdController() = default;

    virtual void Initialize() = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    /// True when an interstitial has closed, false when it failed to show.
    virtual const Subject<bool>& OnInterstitialCompleted() const = 0;

    /// Whether one was ready. If so, OnInterstitialCompleted follows in a later frame.
    virtual bool ShowInterstitial() = 0;

    virtual bool HasInterstitial() const = 0;

    /// Comes before OnRewardedCompleted, and not at all for a video that was closed early.
    virtual const Subject<RewardedPlacement>& OnRewarded() const = 0;

    /// A rewarded video has closed or failed to show.
    virtual const Subject<>& OnRewardedCompleted() const = 0;

    virtual const Observable<bool>& HasRewardedAd() const = 0;

    /// Whether one was available. If so, OnRewardedCompleted follows in a later frame.
    virtual bool ShowRewardBasedVideo(const std::string& placementName) = 0;

    /// "(code) - description" of the last video that failed to load.
    virtual std::optional<std::string> RewardedLoadFailReason() const = 0;
};

} // namespace Revizidur::AdSystem
