#include "mobile/ads/base_rewarded_ad.h"

#include "foundation/debug.h"
#include "mobile/native/zor_native.h"

namespace Orvane::MobileToolkit::Ads {

void BaseRewardedAd::ShowAdUnavailablePopup() {
    Native::ZorNative::Dialogs().ShowDialog("No rewarded video available",
                                            "Please check your internet connection and try again", "OK", {});
}

bool BaseRewardedAd::_Show(const std::string& placementID) {
    if (!Ready()) {
        _Load(placementID);
        return false;
    }
    if (ProviderShow(placementID)) return true;
    Reload();
    return false;
}

void BaseRewardedAd::_Hide() {
    Debug::LogWarning("[AdFlow] Rewarded videos cannot be manually hidden");
}

void BaseRewardedAd::OnShowError(const std::string& error) {
    onAfterClose->Clear();
    m_ShouldReward = false;
    BaseAd::OnShowError(error);
    Reload();
}

void BaseRewardedAd::OnHide() {
    BaseAd::OnHide();
    onAfterClose->Raise(std::exchange(m_ShouldReward, false));
    Reload();
}

}  // namespace Orvane::MobileToolkit::Ads
