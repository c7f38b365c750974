/*
 * Changes the saved preferences through one profile object shared by the whole program. A field's
 * SetValue and Save are separate steps, and the consent logic relies on that: the constructor's
 * reset and EnforceGDPR change only the values in memory, while SetConsent also saves the answers.
 */
#include "mobile/startup/mobile_toolkit_profile.h"

#include "engine/device/device.h"
#include "foundation/debug.h"
#include "foundation/text/time_extensions.h"

namespace Orvane::MobileToolkit::Common {
namespace {

ClassWide<MobileToolkitProfile> instance;

}  // namespace

MobileToolkitProfile& MobileToolkitProfile::Instance() {
    return instance.Get();
}

MobileToolkitProfile::MobileToolkitProfile() {
    // An unknown state would start the services without anyone having been asked.
    if (AskConsent() < AskConsentBehaviour::Default || AskConsent() > AskConsentBehaviour::HasAsked) {
        Debug::LogError("Loading of AskConsent failed. Resetting to default values");
        m_AskConsent.SetValue(AskConsentBehaviour::Default);
    }
}

void MobileToolkitProfile::AdInterSeen() {
    m_AdsInterSeen.AlterValue(1);
    m_AdsInterSeen.Save();
}

void MobileToolkitProfile::AdRewardedSeen() {
    m_AdsRewardedSeen.AlterValue(1);
    m_AdsRewardedSeen.Save();
}

void MobileToolkitProfile::EnableGameServices() {
    // Skips the write when the flag is already on, so repeated calls cost nothing.
    if (GameServicesEnabled()) return;
    m_GameServicesEnabled.SetValue(true);
    m_GameServicesEnabled.Save();
}

void MobileToolkitProfile::UpdateFirebaseRemoteLatestVersion() {
    m_FirebaseRemoteLatestVersion.SetValue(Product::Version());
    m_FirebaseRemoteLatestVersion.Save();
}

void MobileToolkitProfile::RegisterForAttribution() {
    m_RegisteredForAttribution.SetValue(true);
    m_RegisteredForAttribution.Save(false);
    // The time is taken anew on each call, so registering again replaces the earlier timestamp.
    m_RegisteredForAttributionTimestamp.SetValue(TimeExtensions::ToTimestamp(DateTime::Now()));
    m_RegisteredForAttributionTimestamp.Save();
}

void MobileToolkitProfile::EnforceGDPR() {
    // The three values here are provisional: SetConsent replaces them all once the player answers.
    m_AskConsent.SetValue(AskConsentBehaviour::ShouldAsk);
    m_AnalyticsConsent.SetValue(true);
    m_AdsConsent.SetValue(true);
}

void MobileToolkitProfile::SetConsent(bool adConsent, bool analyticsConsent) {
    m_AdsConsent.SetValue(adConsent);
    m_AnalyticsConsent.SetValue(analyticsConsent);
    // A refusal ends in HasAsked just as an agreement does, which is what releases the start-up
    // waiting on IsConsentPending.
    m_AskConsent.SetValue(AskConsentBehaviour::HasAsked);
    m_AdsConsent.Save();
    m_AnalyticsConsent.Save();
    m_AskConsent.Save();
}

}  // namespace Orvane::MobileToolkit::Common
