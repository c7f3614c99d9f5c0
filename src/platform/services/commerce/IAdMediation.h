#pragma once

#include "platform/async/Enum.h"
#include "platform/async/Subject.h"
#include "platform/async/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

enum class AdFormat { Banner, Interstitial, Rewarded };
NYRA_ENUM(AdFormat, Banner, Interstitial, Rewarded)

enum class BannerSize { Banner, Large, Rectangle, Smart };
NYRA_ENUM(BannerSize, Banner, Large, Rectangle, Smart)

enum class BannerPosition { Top = 1, Bottom = 2 };
NYRA_ENUM(BannerPosition, Top, Bottom)

struct AdError {
    int code = 0;
    std::string description;
};

struct AdReward {
    std::string name;
    int amount = 0;
    std::string placement;
};

struct AdImpression {
    std::string network;
    std::string instanceName;
    std::string format;
    std::optional<double> revenue;
    std::optional<double> lifetimeRevenue;
};

/// What the ad service reports. Every show ends in `closed` or `showFailed`; `rewarded` comes before `closed`.
struct AdEvents {
    Subject<AdFormat> loaded;
    Subject<AdFormat, AdError> loadFailed;
    Subject<AdFormat, AdError> showFailed;
    Subject<AdFormat> closed;
    Subject<bool> rewardedAvailable;
    Subject<AdReward> rewarded;
    Subject<AdImpression> impression;
};

/// Serves banners, interstitials and rewarded videos. Once asked for a rewarded video, the service keeps looking
/// until it has one; a failed load of the other formats is the caller's to repeat.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual const AdEvents& Events() const = 0;

    virtual void SetMetaData(const std::string& key, const std::vector<std::string>& values) = 0;
    virtual void SetAdaptersDebug(bool enabled) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetApplicationPaused(bool paused) = 0;

    /// Ends when the service is up, however long that takes.
    virtual Task<> Start(std::string applicationKey) = 0;

    virtual void ValidateIntegration() = 0;
    virtual void LaunchTestSuite() = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadRewarded() = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;
};

} // namespace Platform
