#pragma once

#include "mobile/ads/base_ad.h"

namespace Orvane::MobileToolkit::Ads {

/// A strip along the screen's edge. Asked for before it has loaded, it shows as soon as it has.
class BaseBannerAd : public BaseAd {
public:
    static constexpr float DEFAULT_BANNER_HEIGHT = 145.0f;

    bool Shown() const { return m_Shown; }
    /// The pixels that it covers from the bottom of the screen.
    virtual float GetYMax() const { return DEFAULT_BANNER_HEIGHT; }
    virtual void Destroy() = 0;

    /// At the end of the frame, shows the banner if it was asked for and hides it if not.
    Routine ShowOnLoadBehaviour();

protected:
    explicit BaseBannerAd(AdManager& manager) : BaseAd(manager, AdType::Banner) {}

    virtual bool _PlatformAutomaticallyShowsOnLoad() const = 0;
    // They report `OnShow` and `OnHide` themselves.
    virtual void ProviderShow(const std::string& placementID) = 0;
    virtual void ProviderHide() = 0;

    bool _Show(const std::string& placementID) override;
    void _Hide() override;
    void OnLoadSuccess() override;

private:
    bool m_Shown = false;
    bool m_ShowOnLoad = false;
};

}  // namespace Orvane::MobileToolkit::Ads
