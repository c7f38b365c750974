/*
 * Connects the mediation SDK to the base ad classes in both directions. Each constructor
 * subscribes its unit to the SDK's events, which drive the base handlers; the Provider methods
 * carry requests the other way, with the placement ID as ad unit. Load answers come back through
 * those events, with error codes turned into text. The banner reports its own shows and hides as
 * well, while the full-screen units leave that to the events.
 */
#include "mobile/ads/mediation/alm_ads.h"

#include <algorithm>

#include "engine/device/screen.h"

namespace Orvane::MobileToolkit::Ads::AppLovinMAX {
namespace {

using AdUnit = MediationSdk::AdUnit;

constexpr float BANNER_MARGIN = 20.0f;      ///< Pixels.
constexpr float MAX_BANNER_SHARE = 0.075f;  ///< Of the screen's height.

MediationSdk& Sdk() {
    return MediationSdk::Current();
}

}  // namespace

ALMBannerAd::ALMBannerAd(AdManager& manager, BannerPosition position, Color backgroundColor)
    : BaseBannerAd(manager), m_Position(position), m_BGColor(backgroundColor) {
    auto& events = Sdk().banner;
    events.loaded.Add(this, &ALMBannerAd::OnLoadSuccess);
    events.loadFailed.Add(this, [this](AdUnit, int code) { OnLoadError(std::to_string(code)); });
    events.clicked.Add(this, &ALMBannerAd::OnClick);
    // Expanding and collapsing are reported as a show and a hide, but m_Shown stays as it was.
    events.expanded.Add(this, &ALMBannerAd::OnShow);
    events.collapsed.Add(this, &ALMBannerAd::OnHide);
}

float ALMBannerAd::GetYMax() const {
    const Rect layout = Sdk().GetBannerLayout(m_PlacementID);
    // No usable layout gives the default height, and also avoids a division by zero below.
    if (layout.width <= 0.0f) return DEFAULT_BANNER_HEIGHT;
    const Vector2 screen = Screen::Size();
    // Scales the banner as if its width filled the screen, adds the margin and caps the result. A
    // 320 x 50 layout on a 1080 x 1920 screen gives 50 * 1080 / 320 + 20 = 188.75, above the cap
    // of 1920 * 0.075 = 144, so the result is 144.
    return std::min(layout.height * screen.x / layout.width + BANNER_MARGIN, screen.y * MAX_BANNER_SHARE);
}

void ALMBannerAd::Destroy() {
    // Hiding first lets a visible banner report its close before the SDK's banner goes.
    _Hide();
    Sdk().DestroyBanner(m_PlacementID);
}

void ALMBannerAd::ProviderLoad(const std::string& placementID) {
    // Later requests, such as the retry after a failed load, return here, so the banner is created
    // once and its readiness depends on the loaded event.
    if (std::exchange(m_BannerCreated, true)) return;
    Sdk().CreateBanner(placementID, m_Position);
    Sdk().SetBannerBackgroundColor(placementID, m_BGColor);
}

void ALMBannerAd::ProviderShow(const std::string& placementID) {
    Sdk().ShowBanner(placementID);
    OnShow();
}

void ALMBannerAd::ProviderHide() {
    Sdk().HideBanner(m_PlacementID);
    OnHide();
}

ALMInterstitialAd::ALMInterstitialAd(AdManager& manager) : BaseInterstitialAd(manager) {
    auto& events = Sdk().interstitial;
    events.loaded.Add(this, &ALMInterstitialAd::OnLoadSuccess);
    events.loadFailed.Add(this, [this](AdUnit, int code) { OnLoadError(std::to_string(code)); });
    events.displayed.Add(this, &ALMInterstitialAd::OnShow);
    events.failedToDisplay.Add(this, [this](AdUnit, int code) { OnShowError(std::to_string(code)); });
    events.clicked.Add(this, &ALMInterstitialAd::OnClick);
    events.hidden.Add(this, &ALMInterstitialAd::OnHide);
}

void ALMInterstitialAd::ProviderLoad(const std::string& placementID) {
    Sdk().LoadInterstitial(placementID);
}

bool ALMInterstitialAd::ProviderShow(const std::string& placementID) {
    // The SDK is asked again at the moment of showing, since the unit's own flag only records the
    // last load. False makes _Show drop the ad and load another.
    const bool isReady = Sdk().IsInterstitialReady(placementID);
    isReady ? Sdk().ShowInterstitial(placementID) : Debug::LogError("Flow error in ad management!");
    return isReady;
}

ALMRewardedVideoAd::ALMRewardedVideoAd(AdManager& manager) : BaseRewardedAd(manager) {
    auto& events = Sdk().rewarded;
    events.loaded.Add(this, &ALMRewardedVideoAd::OnLoadSuccess);
    events.loadFailed.Add(this, [this](AdUnit, int code) { OnLoadError(std::to_string(code)); });
    events.displayed.Add(this, &ALMRewardedVideoAd::OnShow);
    events.failedToDisplay.Add(this, [this](AdUnit, int code) { OnShowError(std::to_string(code)); });
    events.clicked.Add(this, &ALMRewardedVideoAd::OnClick);
    // OnHide reads and clears the flag that this sets, so the reward must arrive before the hidden
    // event to count for this video.
    events.receivedReward.Add(this, &ALMRewardedVideoAd::OnRewardSuccess);
    events.hidden.Add(this, &ALMRewardedVideoAd::OnHide);
}

void ALMRewardedVideoAd::ProviderLoad(const std::string& placementID) {
    Sdk().LoadRewardedAd(placementID);
}

bool ALMRewardedVideoAd::ProviderShow(const std::string& placementID) {
    const bool isReady = Sdk().IsRewardedAdReady(placementID);
    isReady ? Sdk().ShowRewardedAd(placementID) : Debug::LogError("[AdFlow] Flow error in ad management!");
    return isReady;
}

}  // namespace Orvane::MobileToolkit::Ads::AppLovinMAX
