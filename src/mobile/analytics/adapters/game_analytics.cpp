/*
 * Maps the typed analytics calls onto the event kinds of the GameAnalytics SDK. Ad calls meet in
 * SendAd, level calls in SendProgression, and events sent by name become design events in
 * LogEvent. The adapter keeps no state of its own; what it is given goes straight to the SDK.
 */
#include "mobile/analytics/adapters/game_analytics.h"

#include "engine/core/text.h"
#include "mobile/analytics/sdk/game_analytics_sdk.h"

namespace Orvane::MobileToolkit::Analytics {
namespace {

using AdAction = GameAnalyticsSdk::AdAction;
using AdKind = GameAnalyticsSdk::AdKind;
using ProgressionStatus = GameAnalyticsSdk::ProgressionStatus;

// A progression event takes at most three names and the last is the level, which leaves two for
// the phase.
constexpr std::size_t MAX_PHASE_DIMENSIONS = 2;

// A missing network is replaced by AD_UNKNOWN_SDK, so the SDK gets a name in either case.
void SendAd(AdAction action, AdKind kind, const std::string& placementID, const Ads::NetworkName& network) {
    GameAnalyticsSdk::Current().AdEvent(action, kind, network.value_or(GameAnalytics::AD_UNKNOWN_SDK),
                                        placementID);
}

// Builds the names from the phase, split at colons, with the level last. Phase "world2:boss" at
// level 7 gives world2, boss and level_0007.
void SendProgression(ProgressionStatus status, int level, std::optional<int> score,
                     const std::string& phase) {
    std::vector<std::string> names;
    // An empty phase adds no name, which leaves the level as the only one.
    if (!phase.empty()) {
        for (const std::string_view dimension : Split(phase, ':')) names.emplace_back(dimension);
    }
    if (names.size() > MAX_PHASE_DIMENSIONS) {
        Debug::LogWarning(
            "[GameAnalytics] Trying to send more than 2 dimensions as progression phase, only the first 2 "
            "will be processed");
        // Cut before the level is added, so that surplus phase parts are lost and not the level:
        // "a:b:c" at level 12 sends a, b and level_0012.
        names.resize(MAX_PHASE_DIMENSIONS);
    }
    names.push_back(GameAnalytics::PREFIX_LEVEL + FormatNumber(level, "0000"));
    GameAnalyticsSdk::Current().ProgressionEvent(status, names, score);
}

}  // namespace

// The SDK is initialized on construction, so it is up before ZorAnalytics passes on consent or
// logs the session.
GameAnalytics::GameAnalytics() {
    GameAnalyticsSdk::Current().Initialize();
}

void GameAnalytics::LogAdBannerShown(const std::string& placementID, Network network) {
    SendAd(AdAction::Show, AdKind::Banner, placementID, network);
}

void GameAnalytics::LogAdBannerClicked(const std::string& placementID, Network network) {
    SendAd(AdAction::Clicked, AdKind::Banner, placementID, network);
}

void GameAnalytics::LogAdInterstitialShown(const std::string& placementID, Network network) {
    SendAd(AdAction::Show, AdKind::Interstitial, placementID, network);
}

void GameAnalytics::LogAdInterstitialClicked(const std::string& placementID, Network network) {
    SendAd(AdAction::Clicked, AdKind::Interstitial, placementID, network);
}

void GameAnalytics::LogAdRewardedShown(const std::string& placementID, Network network) {
    SendAd(AdAction::Show, AdKind::RewardedVideo, placementID, network);
}

void GameAnalytics::LogAdRewardedClicked(const std::string& placementID, Network network) {
    SendAd(AdAction::Clicked, AdKind::RewardedVideo, placementID, network);
}

void GameAnalytics::LogFloatingSpaceShown(const std::string& placementID) {
    // A floating space has neither an ad kind in the SDK nor a network, so it goes out as
    // Undefined under the fallback name.
    SendAd(AdAction::Show, AdKind::Undefined, placementID, std::nullopt);
}

void GameAnalytics::LogFloatingSpaceClicked(const std::string& placementID) {
    SendAd(AdAction::Clicked, AdKind::Undefined, placementID, std::nullopt);
}

void GameAnalytics::LogLevelStarted(int level, const std::string& progressionPhase) {
    // A level that has just begun has no score to send.
    SendProgression(ProgressionStatus::Start, level, std::nullopt, progressionPhase);
}

void GameAnalytics::LogLevelSuccess(int level, std::optional<int> score,
                                    const std::string& progressionPhase) {
    SendProgression(ProgressionStatus::Complete, level, score, progressionPhase);
}

void GameAnalytics::LogLevelFailed(int level, std::optional<int> score, const std::string& progressionPhase) {
    SendProgression(ProgressionStatus::Fail, level, score, progressionPhase);
}

// Consent switches submission inside the SDK. The adapter does not check it, so the other methods
// call the SDK either way.
void GameAnalytics::SetConsent(bool consent) {
    GameAnalyticsSdk::Current().SetEventSubmissionEnabled(consent);
}

void GameAnalytics::LogEvent(const std::string& eventName, const std::optional<EventData>&,
                             std::optional<float>) {
    // Colons separate the levels of a design event's id, so session_start becomes session:start.
    // Each underscore is replaced, so one meant as part of a word splits it too.
    GameAnalyticsSdk::Current().DesignEvent(ReplaceAll(eventName, "_", ":"));
}

}  // namespace Orvane::MobileToolkit::Analytics
