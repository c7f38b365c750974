#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/patterns/singleton_behaviour.h"
#include "mobile/ads/ad_platform.h"

namespace Orvane::MobileToolkit::Ads {

class AdSettings;

/// Keeps the ads loaded, paces the interstitials and mutes the game during a full-screen ad. Without a
/// manager or a unit of that kind, the static calls do nothing and answer false.
class AdManager : public Programming::Patterns::SingletonBehaviour<AdManager> {
public:
    /// With the placement's name and the network.
    using AdEvent = Event<AdType, const std::string&, const NetworkName&>;

    static constexpr const char* FAKEADS_PLATFORMTYPE =
        "Orvane.MobileToolkit.Ads.EditorFakeAds.EditorFakeAdsPlatform";
    static constexpr const char* ASSEMBLYQUALIFIEDNAME_SUFFIX =
        ", Orvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    static void Reflect(Type<AdManager>& type);

    /// Starts the platform: at once, or when the consent panel is accepted.
    static void Initialize();
    static bool IsInitialized();

    static void LoadAd(AdType adType, const PlacementName& placementName = {});
    /// Whether an ad began to show. If so, a full-screen unit's `onAfterClose` follows, never within this
    /// call.
    static bool ShowAd(AdType adType, const PlacementName& placementName = {});
    /// Only a banner can be hidden.
    static void HideAd(AdType adType);
    static bool IsAdReady(AdType adType);
    static bool IsBannerVisible();
    /// The pixels that the banner covers at the bottom of the screen; 0 when none shows.
    static float BannerYMax();

    static std::string GetPlacementID(AdType adType, const std::string& placementName);
    static std::string GetPlatformAssemblyQualifiedType(const std::string& platformName);

    void SetMaxTriesBetweenInterstitials(int tries) { m_MaxTriesBetweenInterstitials = tries; }
    void SetMaxTimeBetweenFullScreenAds(int seconds) { m_MaxTimeBetweenFullScreenAd = seconds; }
    Ref<AdPlatform> ActivePlatform() const { return m_ActivePlatform.get(); }
    Ref<BaseAd> GetAd(AdType adType) const;
    bool FakeInterstitialsAvailable() const;
    bool FakeRewardedVideosAvailable() const;

    /// From any thread: has the next update run `action`. The actions of one frame run newest first.
    void StartAction(std::function<void()> action);

    // For the units.
    void AdSeen(AdType adType, std::string placementName, NetworkName network);
    void AdClicked(AdType adType, std::string placementName, NetworkName network);
    void AdClosed(AdType adType);
    void SendAdStatusNotification(AdType adType, AdStatus status);

    static inline ClassWide<Event<AdType, AdStatus>> onAdStatusChanged;
    static inline ClassWide<AdEvent> onAdSeen;
    static inline ClassWide<AdEvent> onAdClicked;

private:
    static Ref<BaseAd> FindAd(AdType adType);
    static std::unique_ptr<AdPlatform> CreatePlatform(const std::string& className);

    void Update() override;

    void _Initialize();
    Routine InitializeRoutine();
    void CreateUnits(const AdSettings& settings);
    void OnGDPRConsentChanged();
    /// Counts one request for an interstitial, and tells whether the pacing allows it.
    bool CheckFullScreenAdRules();

    int m_MaxTriesBetweenInterstitials = 0;
    int m_MaxTimeBetweenFullScreenAd = 0;
    std::unique_ptr<AdPlatform> m_ActivePlatform;
    bool m_IsInitialized = false;
    std::unique_ptr<BaseBannerAd> m_Banner;
    std::unique_ptr<BaseInterstitialAd> m_Interstitial;
    std::unique_ptr<BaseRewardedAd> m_RewardedVideo;
    int m_InterstitialTriesSinceLast = 0;
    double m_LastFullScreenAdTimestamp = 0.0;

    std::mutex pendingActionsLock;
    std::vector<std::function<void()>> m_PendingActions;
};

}  // namespace Orvane::MobileToolkit::Ads
