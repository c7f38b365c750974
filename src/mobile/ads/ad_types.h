#pragma once

#include <optional>
#include <string>

namespace Orvane::MobileToolkit::Ads {

/// `FloatingSpace` has no unit: only analytics knows it.
enum class AdType { Banner, Interstitial, RewardedVideo, FloatingSpace };
enum class AdStatus { Show, ShowError, Hide, Click, LoadSuccess, LoadError };

/// Where in the game an ad is asked for; nothing for the default placement.
using PlacementName = std::optional<std::string>;
/// The network that filled an ad, if the platform tells.
using NetworkName = std::optional<std::string>;

constexpr bool IsFullScreen(AdType type) {
    return type == AdType::Interstitial || type == AdType::RewardedVideo;
}

}  // namespace Orvane::MobileToolkit::Ads
