/*
 * Plays the mediation SDK on the desktop. Each call is reported, and those that expect an answer
 * hand a function to AnswerLater, which raises the matching events on a later turn. Ad units are
 * not tracked, so a show is answered whether or not a load came first.
 */
#include "mobile/ads/mediation/mediation_sdk.h"

#include "mobile/ads/ad_manager.h"
#include "mobile/ads/ad_settings.h"

namespace Orvane::MobileToolkit::Ads::AppLovinMAX {
namespace {

// Runs through the AdManager instance, which must therefore exist before any call that gets an
// answer.
void AnswerLater(std::function<void()> answer) {
    AdManager::Instance()->StartAction(std::move(answer));
}

}  // namespace

void MediationSdk::InitializeSdk() {
    Report("InitializeSdk");
    AnswerLater([this] { onInitialized.Raise({}); });
}

void MediationSdk::CreateBanner(AdUnit adUnit, BannerPosition position) {
    Report("CreateBanner", adUnit, EnumName(position));
    // AdUnit is a reference, but capturing it by value copies the string, so the answer can
    // outlive the caller's argument.
    AnswerLater([this, adUnit] { banner.loaded.Raise(adUnit); });
}

void MediationSdk::SetBannerBackgroundColor(AdUnit adUnit, Color color) {
    Report("SetBannerBackgroundColor", adUnit, AdSettings::ToString(color));
}

void MediationSdk::LoadInterstitial(AdUnit adUnit) {
    Report("LoadInterstitial", adUnit);
    AnswerLater([this, adUnit] { interstitial.loaded.Raise(adUnit); });
}

void MediationSdk::ShowInterstitial(AdUnit adUnit) {
    Report("ShowInterstitial", adUnit);
    AnswerLater([this, adUnit] {
        interstitial.displayed.Raise(adUnit);
        interstitial.hidden.Raise(adUnit);
    });
}

void MediationSdk::LoadRewardedAd(AdUnit adUnit) {
    Report("LoadRewardedAd", adUnit);
    AnswerLater([this, adUnit] { rewarded.loaded.Raise(adUnit); });
}

void MediationSdk::ShowRewardedAd(AdUnit adUnit) {
    Report("ShowRewardedAd", adUnit);
    AnswerLater([this, adUnit] {
        rewarded.displayed.Raise(adUnit);
        // The reward comes before hidden, so a listener that settles the outcome on hidden already
        // knows of it.
        rewarded.receivedReward.Raise(adUnit, "reward", 1);
        rewarded.hidden.Raise(adUnit);
    });
}

}  // namespace Orvane::MobileToolkit::Ads::AppLovinMAX
