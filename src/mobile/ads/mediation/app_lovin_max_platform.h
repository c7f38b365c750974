/*
 * Declares an ad platform with one factory for each of the three ad kinds, each handing ownership
 * of the new ad to its caller. Setup is a routine rather than a plain call, and the outcome is
 * kept in a flag and an optional SDK configuration.
 */
#pragma once

#include "mobile/ads/ad_platform.h"
#include "mobile/ads/mediation/mediation_sdk.h"

namespace Orvane::MobileToolkit::Ads::AppLovinMAX {

class AppLovinMaxPlatform : public AdPlatform {
public:
    static void Reflect(Type<AppLovinMaxPlatform>& type);

    const std::string& GetAppKey() const { return m_AppKey; }

    void SetConsent(bool consent) override;
    std::unique_ptr<BaseBannerAd> CreateBanner(AdManager& manager) override;
    std::unique_ptr<BaseInterstitialAd> CreateInterstitial(AdManager& manager) override;
    std::unique_ptr<BaseRewardedAd> CreateRewardedVideo(AdManager& manager) override;
    NetworkName GetNetworkID(const std::string& adPlacementID) const override;

private:
    static constexpr const char* PLACEHOLDER_APP_ID = "ca-app-pub-0000000000000000~0000000000";

    // Tells the base that setup ends later than it starts, in keeping with an SDK that answers
    // InitializeSdk through an event.
    bool _AsynchronousInitialization() const override { return true; }
    Routine _InitializeRoutine() override;
    void OnSdkInitialized(const SdkConfiguration& configuration);

    BannerPosition m_BannerPosition = BannerPosition::BottomCenter;
    Color m_BannerBGColor = Colors::WHITE;
    std::string m_AppKey;
    // For build tools.
    std::string m_AdMobAndroidAppID = PLACEHOLDER_APP_ID;
    std::string m_AdMobiOSAppID = PLACEHOLDER_APP_ID;

    bool m_Initialized = false;
    // Empty until a configuration has been stored, so check it before reading.
    std::optional<SdkConfiguration> m_ActiveSDKConfiguration;
};

}  // namespace Orvane::MobileToolkit::Ads::AppLovinMAX
