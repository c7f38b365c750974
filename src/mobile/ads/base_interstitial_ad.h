#pragma once

#include "mobile/ads/base_ad.h"

namespace Orvane::MobileToolkit::Ads {

/// A full-screen ad between two rounds. Every show that began ends in `onAfterClose`, even one that fails.
class BaseInterstitialAd : public BaseAd {
public:
    static inline ClassWide<Event<>> onAfterClose;

protected:
    explicit BaseInterstitialAd(AdManager& manager) : BaseAd(manager, AdType::Interstitial) {}

    /// False when the SDK turns out to have nothing to show.
    virtual bool ProviderShow(const std::string& placementID) = 0;

    bool _Show(const std::string& placementID) override;
    bool IsShowing() const override { return m_IsShowing; }
    void _Hide() override;
    void OnShowError(const std::string& error) override;
    void OnHide() override;

private:
    bool m_IsShowing = false;
};

}  // namespace Orvane::MobileToolkit::Ads
