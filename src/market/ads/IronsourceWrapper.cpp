/*
 * Runs banners, interstitials and rewarded videos through the mediation service and turns its
 * events into the streams that callers subscribe to. The constructor subscribes to those events,
 * so the handlers are in place before Start configures and starts the service. Banners and
 * interstitials go through Request, whose back-off waits on a result that OnLoaded or OnLoadFailed
 * delivers through `loads`; rewarded videos are asked for directly. Showing an ad mutes the audio,
 * and Refocus undoes that and fetches the next ad.
 */
#include "market/ads/IronsourceWrapper.h"

#include "core/util/BackoffFunction.h"
#include "core/util/PelvantoLogger.h"
#include "market/ads/AudienceNetworkManager.h"
#include "platform/async/Wait.h"
#include "platform/audio/AudioDevice.h"

namespace Revizidur::AdSystem {

using namespace Com::Pelvanto::Nyra::Util::Backoff;

namespace {

constexpr double FirstLoadDelaySeconds = 2;

std::string Describe(const AdError& error) {
    return fmt::format("({}) - {}", error.code, error.description);
}

// For a rewarded video, the step "Show" and an error 7 described as "No ad", the log reads
// "RewardedVideoAdShowFailedEvent event received with message: (7) - No ad".
void LogFailure(AdFormat format, std::string_view step, const AdError& error) {
    PelvantoLogger::LogError(fmt::format("{}Ad{}FailedEvent event received with message: {}",
                                         format == AdFormat::Rewarded ? "RewardedVideo" : EnumName(format), step,
                                         Describe(error)));
}

void MuteAudio(bool muted) {
    if (auto* audio = AudioDevice::Find()) {
        audio->SetMuted(muted);
    }
}

} // namespace

IronsourceWrapper::IronsourceWrapper(IronsourceConfig config, AudienceNetworkManager& partner, IAdMediation& service)
    : config(std::move(config)), partner(partner), service(service) {
    FrameLoop::Get().Paused().Changed().Subscribe(*this,
                                                  [&service](bool paused) { service.SetApplicationPaused(paused); });
    Listen();
}

bool IronsourceWrapper::ShowInterstitial() {
    const bool isReady = HasInterstitial();
    if (isReady) {
        // Muted before the call, so the game is already silent when the ad starts. Refocus turns
        // the sound back on once the ad has closed or failed to show.
        MuteAudio(true);
        service.ShowInterstitial();
    }
    return isReady;
}

bool IronsourceWrapper::ShowRewardBasedVideo(const std::string& placementName) {
    // Asks the service at this moment instead of reading `hasRewardedAd`, which changes only when
    // an availability event arrives.
    const bool isReady = service.IsReady(AdFormat::Rewarded);
    if (isReady) {
        MuteAudio(true);
        service.ShowRewarded(placementName);
    }
    return isReady;
}

Task<> IronsourceWrapper::Start() {
    // Holds everything back until the partner's flag is no longer false, so the service is neither
    // configured nor started before that.
    co_await WaitUntilNot(partner.IsInitialized(), false);
    Configure();
    co_await service.Start(config.androidKey);
    // Subscribers hear of this before the first ads are requested, so being initialized does not
    // mean that an ad is ready.
    isInitialized.SetAndNotify(true);
    if (config.enableDebug) {
        service.ValidateIntegration();
    }
    if (config.enableTestSuite) {
        service.LaunchTestSuite();
    }
    co_await Delay(FirstLoadDelaySeconds);
    RequestFirstAds();
}

void IronsourceWrapper::Configure() {
    if (config.enableTestSuite) {
        service.SetMetaData("is_test_suite", {"enable"});
    }
    for (const MetaDataWrapper& entry : config.metaData) {
        service.SetMetaData(entry.key, entry.values);
    }
    service.SetAdaptersDebug(config.enableDebug);
}

void IronsourceWrapper::Listen() {
    const AdEvents& events = service.Events();
    events.loaded.Subscribe(*this, [this](AdFormat format) { OnLoaded(format); });
    events.loadFailed.Subscribe(*this, [this](AdFormat format, const AdError& error) { OnLoadFailed(format, error); });
    events.closed.Subscribe(*this, [this](AdFormat format) { Refocus(format, true); });
    events.showFailed.Subscribe(*this, [this](AdFormat format, const AdError& error) {
        LogFailure(format, "Show", error);
        Refocus(format, false);
    });
    events.rewardedAvailable.Subscribe(*this, [this](bool available) { hasRewardedAd.SetAndNotify(available); });
    // The fields are matched by position, so they must keep the order of RewardedPlacement: name,
    // amount, placement.
    events.rewarded.Subscribe(
        *this, [this](const AdReward& reward) { onRewarded.Publish({reward.name, reward.amount, reward.placement}); });
}

void IronsourceWrapper::RequestFirstAds() {
    if (config.enableBanner) {
        Request(AdFormat::Banner);
    }
    if (config.enableInterstitital) {
        Request(AdFormat::Interstitial);
    }
    if (config.enableRewarded) {
        service.LoadRewarded();
    }
}

void IronsourceWrapper::Request(AdFormat format) {
    BackoffFunction::TryConnect([this, format](const auto&) { return TryLoad(format); }, {}).OwnedBy(*this);
}

Task<bool> IronsourceWrapper::TryLoad(AdFormat format) {
    // The new source has to be in place before the load call, so that the result of this attempt
    // settles this task and not that of an earlier one.
    const Task<bool> outcome = (loads[format] = {}).GetTask();
    if (format == AdFormat::Banner) {
        service.LoadBanner(config.bannerSize, config.bannerPosition);
    } else {
        service.LoadInterstitial();
    }
    return outcome;
}

void IronsourceWrapper::OnLoaded(AdFormat format) {
    if (format == AdFormat::Banner) {
        ShowBanner();
    }
    loads[format].SetResult(true);
}

// No attempt waits in `loads` for a rewarded video, so only the error text is kept. For the other
// formats, false ends the attempt and leaves the back-off to try again.
void IronsourceWrapper::OnLoadFailed(AdFormat format, const AdError& error) {
    if (format == AdFormat::Rewarded) {
        rewardedLoadFailReason = Describe(error);
    } else {
        LogFailure(format, "Load", error);
        loads[format].SetResult(false);
    }
}

// Serves both endings, closed and failed to show, so the sound returns either way. Only
// interstitial subscribers are told which it was.
void IronsourceWrapper::Refocus(AdFormat format, bool wasShown) {
    MuteAudio(false);
    if (format == AdFormat::Interstitial) {
        onInterstitialCompleted.Publish(wasShown);
        Request(format);
    } else if (format == AdFormat::Rewarded) {
        service.LoadRewarded();
        onRewardedCompleted.Publish();
    }
}

} // namespace Revizidur::AdSystem
