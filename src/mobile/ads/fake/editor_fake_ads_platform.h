#pragma once

#include "mobile/ads/ad_platform.h"

namespace Orvane::MobileToolkit::Ads::EditorFakeAds {

/// Shows built-in stand-ins, so that the ad flow can be played with no SDK.
class EditorFakeAdsPlatform : public AdPlatform {
public:
    void SetConsent(bool) override {}
    std::unique_ptr<BaseBannerAd> CreateBanner(AdManager& manager) override;
    std::unique_ptr<BaseInterstitialAd> CreateInterstitial(AdManager& manager) override;
    std::unique_ptr<BaseRewardedAd> CreateRewardedVideo(AdManager& manager) override;
    NetworkName GetNetworkID(const std::string&) const override { return std::nullopt; }

private:
    bool _AsynchronousInitialization() const override { return false; }
};

}  // namespace Orvane::MobileToolkit::Ads::EditorFakeAds
