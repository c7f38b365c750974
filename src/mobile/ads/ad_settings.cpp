/*
 * Holds the ad configuration as a loaded resource and answers two kinds of lookup. Placements map
 * a name to an ID, per platform and ad kind, with a fallback to a default name that can depend on
 * the connection. The free-form `m_Settings` hold text under a key, which the typed getters parse;
 * a missing key gives the caller's default, while text that is present is always parsed.
 * `AdPlatform` uses those getters to fill its fields.
 */
#include "mobile/ads/ad_settings.h"

#include <fmt/format.h>

#include "engine/core/number_parsing.h"
#include "engine/scene/resources.h"
#include "mobile/startup/internet_checker.h"

namespace Orvane::MobileToolkit::Ads {
namespace {

// A float, so that dividing a parsed channel by it keeps the fraction.
constexpr float CHANNEL_MAX = 255.0f;
constexpr std::size_t CHANNEL_DIGITS = 3;

}  // namespace

void AdSettings::Reflect(Type<AdSettings>& type) {
    type.Field("MainAdPlatformClassName", &AdSettings::MainAdPlatformClassName);
    type.Field("EnableBanners", &AdSettings::EnableBanners);
    type.Field("EnableInterstitials", &AdSettings::EnableInterstitials);
    type.Field("EnableRewardedVideos", &AdSettings::EnableRewardedVideos);
    type.Field("m_BannerPlacements_iOS", &AdSettings::m_BannerPlacements_iOS);
    type.Field("m_InterstitialPlacements_iOS", &AdSettings::m_InterstitialPlacements_iOS);
    type.Field("m_RewardedPlacements_iOS", &AdSettings::m_RewardedPlacements_iOS);
    type.Field("m_BannerPlacements_Android", &AdSettings::m_BannerPlacements_Android);
    type.Field("m_InterstitialPlacements_Android", &AdSettings::m_InterstitialPlacements_Android);
    type.Field("m_RewardedPlacements_Android", &AdSettings::m_RewardedPlacements_Android);
    type.Field("ShowBannerOnLoad", &AdSettings::ShowBannerOnLoad);
    type.Field("MaxTriesBetweenInterstitials", &AdSettings::MaxTriesBetweenInterstitials);
    type.Field("MaxTimeBetweenFullScreenAd", &AdSettings::MaxTimeBetweenFullScreenAd);
    type.Field("FakeInterstitialsAvailable", &AdSettings::FakeInterstitialsAvailable);
    type.Field("FakeRewardedVideosAvailable", &AdSettings::FakeRewardedVideosAvailable);
    type.Field("EnableConnectionPlacements", &AdSettings::EnableConnectionPlacements);
    type.Field("m_Settings", &AdSettings::m_Settings);
}

std::shared_ptr<AdSettings> AdSettings::GetSettings() {
    return Resources::Load<AdSettings>(RESOURCES_PATH);
}

// Writes red, green, blue and alpha as three digits each, without separators: opaque red becomes
// "255000000255". Channels should lie within 0 to 1, because the width is only a minimum and a
// fourth digit would shift the channels after it.
std::string AdSettings::ToString(Color color) {
    std::string code;
    for (const float channel : {color.r, color.g, color.b, color.a})
        code += fmt::format("{:03}", RoundToInt(channel * CHANNEL_MAX));
    return code;
}

Color AdSettings::ToColor(std::string_view text) {
    // All four channels are needed, 12 characters in total; anything after them is ignored. The
    // check also keeps `substr` from starting beyond the end.
    if (text.size() < 4 * CHANNEL_DIGITS) ThrowNotANumber(text);
    const auto channel = [&](std::size_t index) {
        return ParseInt(text.substr(index * CHANNEL_DIGITS, CHANNEL_DIGITS)) / CHANNEL_MAX;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

bool AdSettings::CheckInternetConnection() {
    // True when there is no HQ connection, which is the case where `ShouldUseLQPlacement` wants
    // the other placement.
    return !InternetChecker::HasHQConnection();
}

bool AdSettings::ShouldUseLQPlacement(AdType adType) const {
    // The connection is asked about last, only for a kind that has such placements and with the
    // option switched on.
    return IsSupportedLQPlacementType(adType) && EnableConnectionPlacements && CheckInternetConnection();
}

std::string AdSettings::GetDefaultPlacementName(AdType adType) const {
    return ShouldUseLQPlacement(adType) ? DEFAULT_PLACEMENT_LQ : DEFAULT_PLACEMENT;
}

std::string AdSettings::GetPlacementID(AdType adType, const std::string& placementName) const {
    const Placements& placements = GetPlacementDictionary(adType);
    const std::string* id = placements.TryGetValue(placementName);
    // An unknown name falls back to the default placement instead of failing, so a misspelt name
    // shows up only as the default's ID.
    return id ? *id : placements.Item(GetDefaultPlacementName(adType));
}

const AdSettings::Placements& AdSettings::GetPlacementDictionary(AdType adType) const {
    return GetPlacementDictionary(RuntimePlatform::Android, adType);
}

const AdSettings::Placements& AdSettings::GetPlacementDictionary(RuntimePlatform platform,
                                                                 AdType adType) const {
    // Every platform other than Android gets the iOS lists.
    const bool isAndroid = platform == RuntimePlatform::Android;
    switch (adType) {
        case AdType::Banner:
            return isAndroid ? m_BannerPlacements_Android : m_BannerPlacements_iOS;
        case AdType::Interstitial:
            return isAndroid ? m_InterstitialPlacements_Android : m_InterstitialPlacements_iOS;
        case AdType::RewardedVideo:
            return isAndroid ? m_RewardedPlacements_Android : m_RewardedPlacements_iOS;
        default:
            // `AdManager::ShowAd` relies on this throw to refuse a kind without placements before
            // it counts or shows anything.
            throw std::invalid_argument("[AdSettings] Unexpected AdType");
    }
}

int AdSettings::GetSettingsAsInt(const std::string& key, int defaultValue) const {
    const std::string* text = m_Settings.TryGetValue(key);
    return text ? ParseInt(*text) : defaultValue;
}

std::string AdSettings::GetSettingsAsString(const std::string& key, const std::string& defaultValue) const {
    const std::string* text = m_Settings.TryGetValue(key);
    return text ? *text : defaultValue;
}

bool AdSettings::GetSettingsAsBool(const std::string& key, bool defaultValue) const {
    const std::string* text = m_Settings.TryGetValue(key);
    // Only the exact text "True" counts. Anything else that is stored, such as "true" or "1",
    // gives false and not the default.
    return text ? *text == "True" : defaultValue;
}

Color AdSettings::GetSettingsAsColor(const std::string& key, Color defaultValue) const {
    const std::string* text = m_Settings.TryGetValue(key);
    return text ? ToColor(*text) : defaultValue;
}

void AdSettings::AddDefaultPlacements() {
    for (Placements* placements :
         {&m_BannerPlacements_iOS, &m_InterstitialPlacements_iOS, &m_RewardedPlacements_iOS,
          &m_BannerPlacements_Android, &m_InterstitialPlacements_Android, &m_RewardedPlacements_Android}) {
        for (const std::string& placement : {std::string(DEFAULT_PLACEMENT), DEFAULT_PLACEMENT_LQ}) {
            // A missing default gets its own name as its ID. Entries that exist are left alone, so
            // running this again changes nothing.
            if (!placements->ContainsKey(placement)) placements->Add(placement, placement);
        }
    }
}

}  // namespace Orvane::MobileToolkit::Ads
