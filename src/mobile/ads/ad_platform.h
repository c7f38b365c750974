#pragma once

#include <memory>
#include <string>

#include "mobile/ads/base_banner_ad.h"
#include "mobile/ads/base_interstitial_ad.h"
#include "mobile/ads/base_rewarded_ad.h"

namespace Orvane::MobileToolkit::Ads {

/// Marks a field of a platform as filled from the ad settings' `m_Settings`, under the field's name.
struct AdSettingsAttribute : Attribute {
    AdSettingsAttribute(std::string displayName, std::string categoryName)
        : DisplayName(std::move(displayName)), CategoryName(std::move(categoryName)) {}

    std::string DisplayName;
    std::string CategoryName;
};

/// One mediation SDK. The manager makes the registered subclass that the settings name.
class AdPlatform : public Object {
public:
    using Family = AdPlatform;

    /// Fills the marked fields, starts the SDK, and ends when that is ready.
    Routine Initialize();

    virtual void SetConsent(bool consent) = 0;
    /// Once, after the units are made.
    virtual void PostInitialization() {}
    virtual std::unique_ptr<BaseBannerAd> CreateBanner(AdManager& manager) = 0;
    virtual std::unique_ptr<BaseInterstitialAd> CreateInterstitial(AdManager& manager) = 0;
    virtual std::unique_ptr<BaseRewardedAd> CreateRewardedVideo(AdManager& manager) = 0;
    virtual NetworkName GetNetworkID(const std::string& adPlacementID) const = 0;

private:
    /// True selects `_InitializeRoutine`, false `_Initialize`.
    virtual bool _AsynchronousInitialization() const = 0;
    virtual void _Initialize() {}
    virtual Routine _InitializeRoutine() { co_return; }

    void FillSettingsFields();
};

}  // namespace Orvane::MobileToolkit::Ads
