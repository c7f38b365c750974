/*
 * Keeps the wish to show a banner apart from its being on screen, so that a show refused before
 * loading is carried out when the load succeeds.
 */
#include "mobile/ads/base_banner_ad.h"

namespace Orvane::MobileToolkit::Ads {

Routine BaseBannerAd::ShowOnLoadBehaviour() {
    co_await EndOfFrame();
    if (m_ShowOnLoad) {
        Show(m_PlacementName);
    } else {
        Hide();
    }
}

bool BaseBannerAd::_Show(const std::string& placementID) {
    if (m_Shown) return false;
    if (!Ready()) {
        m_ShowOnLoad = true;
        return false;
    }
    m_Shown = true;
    ProviderShow(placementID);
    return true;
}

void BaseBannerAd::_Hide() {
    if (m_Shown) ProviderHide();
    m_Shown = false;
    m_ShowOnLoad = false;
}

void BaseBannerAd::OnLoadSuccess() {
    BaseAd::OnLoadSuccess();
    if (_PlatformAutomaticallyShowsOnLoad()) {
        // The platform has already put the banner up. Without this flag, _Hide would skip
        // ProviderHide and leave an unwanted banner on screen.
        m_Shown = true;
        m_ShowOnLoad ? OnShow() : _Hide();
    } else if (m_ShowOnLoad) {
        _Show(m_PlacementID);
    }
}

}  // namespace Orvane::MobileToolkit::Ads
