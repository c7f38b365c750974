#pragma once

#include "mobile/ads/base_ad.h"

namespace Orvane::MobileToolkit::Ads {

/// A video that the player chooses to watch for a reward.
class BaseRewardedAd : public BaseAd {
public:
    static void ShowAdUnavailablePopup();

    /// Tells whether the reward was earned. Subscribe for one video, and unsubscribe in the handler. A video
    /// that fails to display raises nothing and drops the listeners, so that none collects another video's
    /// reward.
    static inline ClassWide<Event<bool>> onAfterClose;

protected:
    explicit BaseRewardedAd(AdManager& manager) : BaseAd(manager, AdType::RewardedVideo) {}

    /// False when the SDK turns out to have nothing to show.
    virtual bool ProviderShow(const std::string& placementID) = 0;

    bool _Show(const std::string& placementID) override;
    bool IsShowing() const override { return m_IsShowing; }
    void _Hide() override;
    void OnShowError(const std::string& error) override;
    void OnHide() override;
    /// Comes before `OnHide`.
    void OnRewardSuccess() { m_ShouldReward = true; }

private:
    bool m_ShouldReward = false;
    bool m_IsShowing = false;
};

}  // namespace Orvane::MobileToolkit::Ads
