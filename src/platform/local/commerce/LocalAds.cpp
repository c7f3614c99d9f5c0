#include "platform/local/commerce/LocalAds.h"

#include "platform/async/Wait.h"

namespace Platform {

namespace {

constexpr int NoFillCode = 509;
constexpr int NoConnectionCode = 520;
constexpr double SearchSeconds = 5;
constexpr double RevenuePerAd = 0.01;

AdError CurrentError() {
    return Switchboard::IsOnline() ? AdError{NoFillCode, "No ads to show"}
                                   : AdError{NoConnectionCode, "No internet connection"};
}

} // namespace

void LocalAds::SetMetaData(const std::string& key, const std::vector<std::string>& values) {
    Record("SetMetaData", {{"key", key}, {"values", values}});
}

Task<> LocalAds::Start(std::string /*applicationKey*/) {
    Record("Start");
    return switchboard.Outwait(name);
}

void LocalAds::LoadBanner(BannerSize size, BannerPosition position) {
    Record("LoadBanner", {{"size", EnumName(size)}, {"position", EnumName(position)}});
    bannerPosition = position;
    Load(AdFormat::Banner).Forget();
}

void LocalAds::SetBannerVisible(bool visible) {
    Record("SetBannerVisible", {{"visible", visible}});
    if (context.screens != nullptr) {
        context.screens->SetBanner(visible && loaded.contains(AdFormat::Banner), bannerPosition == BannerPosition::Top);
    }
}

void LocalAds::LoadInterstitial() {
    Record("LoadInterstitial");
    Load(AdFormat::Interstitial).Forget();
}

void LocalAds::LoadRewarded() {
    Record("LoadRewarded");
    if (rewardedSearch.IsDone()) {
        rewardedSearch = FindRewarded();
    }
}

bool LocalAds::IsReady(AdFormat format) const {
    return loaded.contains(format) && Switchboard::IsOnline();
}

void LocalAds::ShowInterstitial() {
    Record("ShowInterstitial");
    Show(AdFormat::Interstitial, "").Forget();
}

void LocalAds::ShowRewarded(const std::string& placement) {
    Record("ShowRewarded", {{"placement", placement}});
    Show(AdFormat::Rewarded, placement).Forget();
}

Task<bool> LocalAds::Load(AdFormat format) {
    co_await switchboard.Outwait(name);
    if (!Switchboard::IsOnline() || Mode() == ServiceMode::Fail) {
        events.loadFailed.Publish(format, CurrentError());
        co_return false;
    }
    loaded.insert(format);
    events.loaded.Publish(format);
    co_return true;
}

Task<> LocalAds::FindRewarded() {
    while (!co_await Load(AdFormat::Rewarded)) {
        events.rewardedAvailable.Publish(false);
        co_await Delay(SearchSeconds, Clock::Unscaled);
    }
    events.rewardedAvailable.Publish(true);
}

Task<> LocalAds::Show(AdFormat format, std::string placement) {
    const bool wasReady = IsReady(format);
    loaded.erase(format);
    co_await switchboard.Outwait(name);
    if (format == AdFormat::Rewarded) {
        events.rewardedAvailable.Publish(false);
    }
    if (!wasReady || Mode() == ServiceMode::Fail) {
        events.showFailed.Publish(format, CurrentError());
        co_return;
    }
    lifetimeRevenue += RevenuePerAd;
    events.impression.Publish({"stand-in", "Test ad", std::string(EnumName(format)), RevenuePerAd, lifetimeRevenue});
    const bool watched = co_await Play(format);
    if (watched && format == AdFormat::Rewarded) {
        events.rewarded.Publish({"Reward", 1, placement});
    }
    events.closed.Publish(format);
}

Task<bool> LocalAds::Play(AdFormat format) {
    if (Mode() == ServiceMode::Cancel) {
        co_return false;
    }
    const bool isRewarded = format == AdFormat::Rewarded;
    const std::string choice = co_await context.Ask(
        {.title = "Test ad: nothing is being sold",
         .text = isRewarded ? "Watch to the end to earn your reward." : "The game goes on in a moment.",
         .choices = {{"Skip", isRewarded ? "Skip the reward" : "Skip"}},
         .seconds = AdSeconds});
    const bool ranToItsEnd = choice.empty();
    co_return ranToItsEnd;
}

} // namespace Platform
