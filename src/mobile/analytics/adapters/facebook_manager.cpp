/*
 * Brings the Facebook SDK up when the component starts, sets tracking from the profile's consent,
 * activates the app and raises OnInit, on which FacebookAnalytics flushes its queue.
 */
#include "mobile/analytics/adapters/facebook_manager.h"

#include "engine/scene/scene.h"
#include "mobile/analytics/sdk/facebook_sdk.h"
#include "mobile/startup/mobile_toolkit_profile.h"

namespace Orvane::MobileToolkit::Analytics {

void FacebookManager::SetTrackingEnabled(bool enabled) {
    FacebookSdk::Current().SetAdvertiserIdCollectionEnabled(enabled);
    FacebookSdk::Current().SetAutoLogAppEventsEnabled(enabled);
}

void FacebookManager::OnSdkInitialized() {
    if (!FacebookSdk::Current().IsInitialized()) return;
    const auto& profile = Common::MobileToolkitProfile::Instance();
    // Consent is applied ahead of ActivateApp and OnInit, so that both run under the stored
    // choice. If it is neither pending nor answered, the SDK keeps its own setting.
    if (profile.IsConsentPending()) SetTrackingEnabled(false);
    if (profile.IsConsentAnswered()) SetTrackingEnabled(profile.AnalyticsConsent());
    if (const auto codeless = Scene::FindComponent<CodelessInteractionTracking>())
        codeless->SetEnabled(false);
    FacebookSdk::Current().ActivateApp();
    OnInit->Raise();
}

void FacebookManager::Start() {
    FacebookSdk& sdk = FacebookSdk::Current();
    // With the SDK already up, only the app is activated; OnInit is not raised again.
    sdk.IsInitialized() ? sdk.ActivateApp() : sdk.Initialize(&OnSdkInitialized);
}

}  // namespace Orvane::MobileToolkit::Analytics
