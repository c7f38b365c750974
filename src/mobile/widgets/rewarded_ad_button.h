#pragma once

#include <string>

#include "engine/ui/button.h"
#include "foundation/orvane.h"
#include "mobile/ads/ad_types.h"

namespace Orvane::UI::Widgets {

using RewardedAdEvent = BoundEvent<bool>;

/// A button that shows a rewarded video, and is interactable only while one is ready.
class RewardedAdButton : public Button {
public:
    static void Reflect(Type<RewardedAdButton>& type);

    void SetPlacementName(const std::string& placementName) { m_PlacementName = placementName; }

    RewardedAdEvent OnRewardedAdStatusChanged;  ///< With whether a video is ready.
    RewardedAdEvent
        OnRewardedAdCompleted;  ///< When this button's video closes, with whether it earned the reward.

private:
    void Start() override;

    void ShowReadiness(bool isReady);
    void AdManager_onAdStatusChanged(MobileToolkit::Ads::AdType adType,
                                     MobileToolkit::Ads::AdStatus adStatus);
    void _OnButtonClicked();
    void BaseRewardedAd_onAfterClose(bool success);

    std::string m_PlacementName;
};

}  // namespace Orvane::UI::Widgets
