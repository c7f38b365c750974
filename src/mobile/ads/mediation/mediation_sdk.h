#pragma once

#include <functional>
#include <string>

#include "engine/core/geometry.h"
#include "mobile/ads/ad_types.h"
#include "mobile/outside_service.h"

namespace Orvane::MobileToolkit::Ads::AppLovinMAX {

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct SdkConfiguration {
    std::string countryCode;
};

/// The ad-mediation SDK. Its events are for all ad units of a kind, and come on the main thread after the
/// call that caused them has returned. On the desktop every load succeeds and every ad is watched to its end,
/// unseen.
class MediationSdk : public OutsideService<MediationSdk> {
public:
    static constexpr const char* NAME = "Mediation";

    using AdUnit = const std::string&;

    struct AdEvents {
        Event<AdUnit> loaded, clicked;
        Event<AdUnit, int> loadFailed;  ///< With an error code.
    };
    struct BannerEvents : AdEvents {
        Event<AdUnit> expanded, collapsed;
    };
    struct FullScreenEvents : AdEvents {
        Event<AdUnit> displayed, hidden;
        Event<AdUnit, int> failedToDisplay;
    };
    struct RewardedEvents : FullScreenEvents {
        Event<AdUnit, const std::string&, int> receivedReward;  ///< With a label and an amount.
    };

    virtual void SetSdkKey(const std::string& /*key*/) { Report("SetSdkKey"); }
    virtual void InitializeSdk();
    virtual void SetHasUserConsent(bool consent) { Report("SetHasUserConsent", consent); }
    virtual NetworkName GetNetworkName(AdUnit) const { return "desktop"; }

    /// A banner loads by itself once it is created.
    virtual void CreateBanner(AdUnit adUnit, BannerPosition position);
    virtual void SetBannerBackgroundColor(AdUnit adUnit, Color color);
    virtual void ShowBanner(AdUnit adUnit) { Report("ShowBanner", adUnit); }
    virtual void HideBanner(AdUnit adUnit) { Report("HideBanner", adUnit); }
    virtual void DestroyBanner(AdUnit adUnit) { Report("DestroyBanner", adUnit); }
    virtual Rect GetBannerLayout(AdUnit) const { return {0.0f, 0.0f, 320.0f, 50.0f}; }

    virtual void LoadInterstitial(AdUnit adUnit);
    virtual bool IsInterstitialReady(AdUnit) const { return true; }
    virtual void ShowInterstitial(AdUnit adUnit);

    virtual void LoadRewardedAd(AdUnit adUnit);
    virtual bool IsRewardedAdReady(AdUnit) const { return true; }
    virtual void ShowRewardedAd(AdUnit adUnit);

    Event<const SdkConfiguration&> onInitialized;
    BannerEvents banner;
    FullScreenEvents interstitial;
    RewardedEvents rewarded;
};

}  // namespace Orvane::MobileToolkit::Ads::AppLovinMAX
