#pragma once

#include "platform/local/StandIn.h"
#include "platform/services/commerce/IAdMediation.h"

#include <set>

namespace Platform {

/// Ads that advertise nothing and are over in a few seconds. When told to cancel, each is closed at once; when told to
/// hang, loads and shows wait until it is told otherwise.
class LocalAds final : public IAdMediation, public StandIn {
public:
    static constexpr float AdSeconds = 3;

    explicit LocalAds(StandInContext& context) : StandIn(context, ServiceNames::Ads) {}

    const AdEvents& Events() const override { return events; }

    void SetMetaData(const std::string& key, const std::vector<std::string>& values) override;
    void SetAdaptersDebug(bool enabled) override { Record("SetAdaptersDebug", {{"enabled", enabled}}); }
    void SetConsent(bool consent) override { Record("SetConsent", {{"consent", consent}}); }
    void SetApplicationPaused(bool paused) override { Record("SetApplicationPaused", {{"paused", paused}}); }
    Task<> Start(std::string applicationKey) override;
    void ValidateIntegration() override { Record("ValidateIntegration"); }
    void LaunchTestSuite() override { Record("LaunchTestSuite"); }

    void LoadBanner(BannerSize size, BannerPosition position) override;
    void SetBannerVisible(bool visible) override;
    void LoadInterstitial() override;
    void LoadRewarded() override;
    bool IsReady(AdFormat format) const override;
    void ShowInterstitial() override;
    void ShowRewarded(const std::string& placement) override;

private:
    Task<bool> Load(AdFormat format);
    Task<> FindRewarded();
    Task<> Show(AdFormat format, std::string placement);
    Task<bool> Play(AdFormat format);

    AdEvents events;
    std::set<AdFormat> loaded;
    Task<> rewardedSearch;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    double lifetimeRevenue = 0;
};

} // namespace Platform
