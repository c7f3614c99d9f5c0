#pragma once

#include "BuildSettings.h"
#include "core/util/Prelude.h"
#include "platform/services/commerce/IAdMediation.h"

namespace Revizidur::AdSystem {

struct MetaDataWrapper {
    std::string key;
    std::vector<std::string> values;
};

/// The settings of the ad-mediation service, with the game's own as defaults.
struct IronsourceConfig {
    std::string iosKey;
    std::string androidKey{Com::Pelvanto::Nyra::BuildSettings::AdsKey};
    bool enableBanner = false;
    bool enableInterstitital = true;
    bool enableRewarded = true;
    bool enableDebug = false;
    bool enableTestSuite = false;
    /// Passed to the service, in order, before it starts.
    std::vector<MetaDataWrapper> metaData;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerSize bannerSize = BannerSize::Banner;
};

} // namespace Revizidur::AdSystem
