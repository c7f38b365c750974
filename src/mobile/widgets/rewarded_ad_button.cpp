/*
 * Ties a button to the state of rewarded videos. Status changes from the ad manager switch it on
 * and off, and a click shows a video for the placement. Only after ShowAd succeeds does the button
 * listen for the close event, and it stops listening at the first close, when it passes the result
 * on.
 */
#include "mobile/widgets/rewarded_ad_button.h"

#include "mobile/ads/ad_manager.h"

namespace Orvane::UI::Widgets {

using namespace MobileToolkit::Ads;

void RewardedAdButton::Reflect(Type<RewardedAdButton>& type) {
    type.Base<Button>();
    type.Field("OnRewardedAdStatusChanged", &RewardedAdButton::OnRewardedAdStatusChanged);
    type.Field("OnRewardedAdCompleted", &RewardedAdButton::OnRewardedAdCompleted);
    type.Field("m_PlacementName", &RewardedAdButton::m_PlacementName);
    type.Method("SetPlacementName", &RewardedAdButton::SetPlacementName);
}

void RewardedAdButton::Start() {
    // Status events tell only of changes, so a video loaded before this point has to be asked for.
    ShowReadiness(AdManager::IsAdReady(AdType::RewardedVideo));
    AdManager::onAdStatusChanged->Add(this, &RewardedAdButton::AdManager_onAdStatusChanged);
    onClick.Add(this, &RewardedAdButton::_OnButtonClicked);
}

void RewardedAdButton::ShowReadiness(bool isReady) {
    SetInteractable(isReady);
    OnRewardedAdStatusChanged.Raise(isReady);
}

void RewardedAdButton::AdManager_onAdStatusChanged(AdType adType, AdStatus adStatus) {
    if (adType != AdType::RewardedVideo) return;
    if (adStatus == AdStatus::Show) ShowReadiness(false);
    if (adStatus == AdStatus::LoadSuccess) ShowReadiness(true);
}

void RewardedAdButton::_OnButtonClicked() {
    // Checked at the click, since the placement can be set from code after Start.
    if (m_PlacementName.empty()) return Debug::LogErrorCat("[RewardedAdButton] No placement set!");
    if (!AdManager::IsAdReady(AdType::RewardedVideo)) return;
    if (!AdManager::ShowAd(AdType::RewardedVideo, m_PlacementName)) return;
    // A second click can come before the SDK has displayed the video.
    BaseRewardedAd::onAfterClose->Remove(this, &RewardedAdButton::BaseRewardedAd_onAfterClose);
    // With the old subscription removed first, two quick clicks still report one completion.
    BaseRewardedAd::onAfterClose->Add(this, &RewardedAdButton::BaseRewardedAd_onAfterClose);
}

void RewardedAdButton::BaseRewardedAd_onAfterClose(bool success) {
    // The close event is shared by rewarded ads in general; staying subscribed would make this
    // button report videos that another one opened.
    BaseRewardedAd::onAfterClose->Remove(this, &RewardedAdButton::BaseRewardedAd_onAfterClose);
    OnRewardedAdCompleted.Raise(success);
}

}  // namespace Orvane::UI::Widgets
