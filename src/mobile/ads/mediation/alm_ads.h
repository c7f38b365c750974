/*
 * Declares a banner, an interstitial and a rewarded video that supply the SDK calls, while their
 * base classes keep the state and decide when to load, show and reload. Only the banner holds data
 * of its own, because its position and colour are needed when the first load creates it.
 */
#pragma once

#include "mobile/ads/ad_platform.h"
#include "mobile/ads/mediation/mediation_sdk.h"

// The three units over the mediation SDK. A placement's ID is the SDK's ad unit.

namespace Orvane::MobileToolkit::Ads::AppLovinMAX {

class ALMBannerAd final : public BaseBannerAd {
public:
    ALMBannerAd(AdManager& manager, BannerPosition position, Color backgroundColor);

    float GetYMax() const override;
    void Destroy() override;

private:
    // With false, BaseBannerAd calls ProviderShow itself after a load if a show was asked for.
    bool _PlatformAutomaticallyShowsOnLoad() const override { return false; }
    void ProviderLoad(const std::string& placementID) override;
    void ProviderShow(const std::string& placementID) override;
    void ProviderHide() override;

    BannerPosition m_Position;
    Color m_BGColor;
    // Set by the first load request and not cleared afterwards.
    bool m_BannerCreated = false;
};

class ALMInterstitialAd final : public BaseInterstitialAd {
public:
    explicit ALMInterstitialAd(AdManager& manager);

private:
    void ProviderLoad(const std::string& placementID) override;
    bool ProviderShow(const std::string& placementID) override;
};

class ALMRewardedVideoAd final : public BaseRewardedAd {
public:
    explicit ALMRewardedVideoAd(AdManager& manager);

private:
    void ProviderLoad(const std::string& placementID) override;
    bool ProviderShow(const std::string& placementID) override;
};

}  // namespace Orvane::MobileToolkit::Ads::AppLovinMAX
