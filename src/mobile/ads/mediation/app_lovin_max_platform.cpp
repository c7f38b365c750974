/*
 * Sets up the mediation SDK from reflected settings and creates the ad units that run on it.
 * Initialisation is a routine that hands over the key, starts the SDK and waits for its callback.
 * Consent and network names go straight to the shared SDK object.
 */
#include "mobile/ads/mediation/app_lovin_max_platform.h"

#include "mobile/ads/mediation/alm_ads.h"

namespace Orvane::MobileToolkit::Ads::AppLovinMAX {

void AppLovinMaxPlatform::Reflect(Type<AppLovinMaxPlatform>& type) {
    using Self = AppLovinMaxPlatform;
    using Setting = AdSettingsAttribute;
    // Settings are stored under a field's name, so a name changed here no longer matches a value
    // saved under the old one.
    type.Field("m_BannerPosition", &Self::m_BannerPosition).Mark(Setting("Position", "Banner"));
    type.Field("m_BannerBGColor", &Self::m_BannerBGColor).Mark(Setting("Background colour", "Banner"));
    type.Field("m_AppKey", &Self::m_AppKey).Mark(Setting("SDK key", "Keys"));
    type.Field("m_AdMobAndroidAppID", &Self::m_AdMobAndroidAppID)
        .Mark(Setting("AdMob Android app ID", "Keys"));
    type.Field("m_AdMobiOSAppID", &Self::m_AdMobiOSAppID).Mark(Setting("AdMob iOS app ID", "Keys"));
}

void AppLovinMaxPlatform::SetConsent(bool consent) {
    MediationSdk::Current().SetHasUserConsent(consent);
}

std::unique_ptr<BaseBannerAd> AppLovinMaxPlatform::CreateBanner(AdManager& manager) {
    // Position and colour are copied into the banner, so later changes to these fields do not
    // reach it.
    return std::make_unique<ALMBannerAd>(manager, m_BannerPosition, m_BannerBGColor);
}

std::unique_ptr<BaseInterstitialAd> AppLovinMaxPlatform::CreateInterstitial(AdManager& manager) {
    return std::make_unique<ALMInterstitialAd>(manager);
}

std::unique_ptr<BaseRewardedAd> AppLovinMaxPlatform::CreateRewardedVideo(AdManager& manager) {
    return std::make_unique<ALMRewardedVideoAd>(manager);
}

NetworkName AppLovinMaxPlatform::GetNetworkID(const std::string& adPlacementID) const {
    return MediationSdk::Current().GetNetworkName(adPlacementID);
}

Routine AppLovinMaxPlatform::_InitializeRoutine() {
    MediationSdk& sdk = MediationSdk::Current();
    // Subscribing before InitializeSdk means that even an immediate answer finds its handler. The
    // loop below then checks the flag once a frame until that answer has come.
    sdk.onInitialized.Add(this, &AppLovinMaxPlatform::OnSdkInitialized);
    sdk.SetSdkKey(m_AppKey);
    sdk.InitializeSdk();
    while (!m_Initialized) co_await NextFrame();
}

void AppLovinMaxPlatform::OnSdkInitialized(const SdkConfiguration& configuration) {
    // Stored before the flag is set, so that whoever sees m_Initialized also finds the
    // configuration.
    m_ActiveSDKConfiguration = configuration;
    m_Initialized = true;
}

}  // namespace Orvane::MobileToolkit::Ads::AppLovinMAX
