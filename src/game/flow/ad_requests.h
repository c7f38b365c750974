#pragma once

#include "game/tollan.h"
#include "mobile/ads/ad_manager.h"
#include "mobile/ads/base_interstitial_ad.h"
#include "mobile/ads/base_rewarded_ad.h"

namespace Tollan::AdRequests {

namespace Ads = Orvane::MobileToolkit::Ads;

/// Asks for a rewarded video. If one shows, `onClose` hears whether it earned its reward, and must call
/// `Forget`.
template <class Owner>
void ShowVideo(const std::string& placement, Owner* owner, void (Owner::*onClose)(bool)) {
    if (!Ads::AdManager::ShowAd(Ads::AdType::RewardedVideo, placement)) return;
    // A second request before the video covers the screen must not pay twice for it.
    Ads::BaseRewardedAd::onAfterClose->Remove(owner, onClose);
    Ads::BaseRewardedAd::onAfterClose->Add(owner, onClose);
}

template <class Owner>
void Forget(Owner* owner, void (Owner::*onClose)(bool)) {
    Ads::BaseRewardedAd::onAfterClose->Remove(owner, onClose);
}

/// Asks for an interstitial. `goOn` runs when it closes, or at once if none shows, and must call `Forget`.
template <class Owner>
void ShowInterstitial(Owner* owner, void (Owner::*goOn)()) {
    // It listens first, since an ad that fails may close before `ShowAd` returns, and never listens twice.
    Ads::BaseInterstitialAd::onAfterClose->Remove(owner, goOn);
    Ads::BaseInterstitialAd::onAfterClose->Add(owner, goOn);
    if (!Ads::AdManager::ShowAd(Ads::AdType::Interstitial)) (owner->*goOn)();
}

template <class Owner>
void Forget(Owner* owner, void (Owner::*goOn)()) {
    Ads::BaseInterstitialAd::onAfterClose->Remove(owner, goOn);
}

}  // namespace Tollan::AdRequests
