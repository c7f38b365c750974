/*
 * Runs a rewarded video from show to close. A reward reported meanwhile is held in a flag, which
 * the close passes to onAfterClose before the next video is requested.
 */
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
        // The load is asked for again, but this show still fails, because the answer comes later.
        _Load(placementID);
        return false;
    }
    if (!ProviderShow(placementID)) {
        Reload();
        return false;
    }
    m_IsShowing = true;
    return true;
}

void BaseRewardedAd::_Hide() {
    Debug::LogWarning("[AdFlow] Rewarded videos cannot be manually hidden");
}

void BaseRewardedAd::OnShowError(const std::string& error) {
    onAfterClose->Clear();
    m_ShouldReward = false;
    m_IsShowing = false;
    BaseAd::OnShowError(error);
    Reload();
}

void BaseRewardedAd::OnHide() {
    BaseAd::OnHide();
    m_IsShowing = false;
    // The exchange clears the flag before a handler runs, so one reward gives true for one close
    // only.
    onAfterClose->Raise(std::exchange(m_ShouldReward, false));
    Reload();
}

}  // namespace Orvane::MobileToolkit::Ads
