/*
 * Tracks an interstitial from a show that began to its close, which tells the listeners and
 * requests the next ad.
 */
#include "mobile/ads/base_interstitial_ad.h"

#include "foundation/debug.h"

namespace Orvane::MobileToolkit::Ads {

bool BaseInterstitialAd::_Show(const std::string& placementID) {
    if (!Ready()) return false;
    if (!ProviderShow(placementID)) {
        Reload();
        return false;
    }
    m_IsShowing = true;
    return true;
}

void BaseInterstitialAd::_Hide() {
    Debug::LogWarning("Interstitials cannot be manually hidden");
}

void BaseInterstitialAd::OnShowError(const std::string& error) {
    BaseAd::OnShowError(error);
    // A failure after the show began also counts as a close; one outside a show raises no
    // onAfterClose.
    if (m_IsShowing) OnHide();
}

void BaseInterstitialAd::OnHide() {
    BaseAd::OnHide();
    m_IsShowing = false;
    onAfterClose->Raise();
    Reload();
}

}  // namespace Orvane::MobileToolkit::Ads
