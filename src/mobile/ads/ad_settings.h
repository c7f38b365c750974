#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/text_format.h"
#include "foundation/collections/serializable_dictionary.h"
#include "mobile/ads/ad_types.h"

namespace Orvane::MobileToolkit::Ads {

enum class RuntimePlatform { Android, iOS };

class AdSettings : public Asset {
public:
    /// From a placement's name to the ID that the SDK loads.
    using Placements = Programming::Serialization::StringStringDictionary;
    /// From the name of a platform's field to its value as text.
    using SettingsDictionary = Programming::Serialization::StringStringDictionary;

    static constexpr const char* RESOURCES_PATH = "MTAdSettings";
    static constexpr const char* ASSETS_PATH = "Assets/OrvaneConfig/Resources/MTAdSettings.asset";
    static constexpr const char* DEFAULT_PLACEMENT = "default";
    static constexpr const char* LQ_PLACEMENT_SUFFIX = "_lq";
    static inline const std::string DEFAULT_PLACEMENT_LQ =
        std::string(DEFAULT_PLACEMENT) + LQ_PLACEMENT_SUFFIX;

    static void Reflect(Type<AdSettings>& type);
    static std::shared_ptr<AdSettings> GetSettings();

    // A colour as twelve digits, three for each of red, green, blue and alpha.
    static std::string ToString(Color color);
    static Color ToColor(std::string_view text);

    static bool IsSupportedLQPlacementType(AdType adType) { return adType == AdType::Interstitial; }
    /// True when the connection is NOT of high quality.
    static bool CheckInternetConnection();

    AdSettings() { AddDefaultPlacements(); }
    void OnAfterDeserialize() { AddDefaultPlacements(); }

    bool ShouldUseLQPlacement(AdType adType) const;
    std::string GetDefaultPlacementName(AdType adType) const;
    /// An unknown name gives the ID of the default placement.
    std::string GetPlacementID(AdType adType, const std::string& placementName) const;
    // Both throw for a kind that has no unit.
    const Placements& GetPlacementDictionary(AdType adType) const;
    const Placements& GetPlacementDictionary(RuntimePlatform platform, AdType adType) const;

    // Each gives its default for an absent key, and throws for a text that does not parse.
    int GetSettingsAsInt(const std::string& key, int defaultValue) const;
    std::string GetSettingsAsString(const std::string& key, const std::string& defaultValue) const;
    bool GetSettingsAsBool(const std::string& key, bool defaultValue) const;
    Color GetSettingsAsColor(const std::string& key, Color defaultValue) const;
    void SetSettings(const std::string& key, const FormatArgument& value) {
        m_Settings.SetItem(key, ToText(value));
    }
    void SetSettings(const std::string& key, Color value) { m_Settings.SetItem(key, ToString(value)); }

    /// The dotted name of an `AdPlatform`; empty for the fake one.
    std::string MainAdPlatformClassName = "Orvane.MobileToolkit.Ads.EngineAds.EngineAdsPlatform";
    bool EnableBanners = false;
    bool EnableInterstitials = false;
    bool EnableRewardedVideos = false;
    Placements m_BannerPlacements_iOS, m_InterstitialPlacements_iOS, m_RewardedPlacements_iOS;
    Placements m_BannerPlacements_Android, m_InterstitialPlacements_Android, m_RewardedPlacements_Android;
    bool ShowBannerOnLoad = false;
    // An interstitial may show once either limit is reached since the last full-screen ad. 0 is off.
    int MaxTriesBetweenInterstitials = 0;
    int MaxTimeBetweenFullScreenAd = 0;  ///< Seconds.
    bool FakeInterstitialsAvailable = true;
    bool FakeRewardedVideosAvailable = true;
    bool EnableConnectionPlacements = false;  ///< On a poor connection, use the low-quality placement.
    SettingsDictionary m_Settings;

private:
    void AddDefaultPlacements();
};

}  // namespace Orvane::MobileToolkit::Ads
