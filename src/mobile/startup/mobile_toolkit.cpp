/*
 * Brings up the mobile services in stages run as routines on one lasting object.
 * PreInitializeRoutine prepares the native layer and waits for tracking authorisation, consent and
 * the first connection test. With a scene to load, it then starts InitializeRoutine, which loads
 * that scene in the background with activation held back, starts the services, follows the loading
 * and lets the scene take over. The two flags m_PreInitialized and m_Initialized mark how far this
 * has come and keep finished stages from running again.
 */
#include "mobile/startup/mobile_toolkit.h"

#include <algorithm>

#include "mobile/ads/ad_manager.h"
#include "mobile/analytics/adapters/facebook_manager.h"
#include "mobile/analytics/analytics_settings.h"
#include "mobile/analytics/sdk/game_analytics_sdk.h"
#include "mobile/analytics/zor_analytics.h"
#include "mobile/attribution/tenjin_manager.h"
#include "mobile/consent/gdpr.h"
#include "mobile/native/android/android_native.h"
#include "mobile/native/standalone_native.h"
#include "mobile/native/zor_native.h"
#include "mobile/notifications/local_notification_manager.h"
#include "mobile/startup/build_settings.h"
#include "mobile/startup/mobile_toolkit_profile.h"

namespace Orvane::MobileToolkit {
namespace {

using Ads::AdManager;
using Ads::AdType;
using Analytics::ZorAnalytics;
using Common::MobileToolkitProfile;
using Native::ZorNative;

// With activation held back, loading counts as finished from this progress on.
constexpr float SCENE_READY_PROGRESS = 0.9f;
// Both in seconds.
constexpr float HAND_OVER_DELAY = 0.5f;
constexpr float ACTIVATION_INTERVAL = 0.1f;

}  // namespace

void MobileToolkit::Reflect(Type<MobileToolkit>& type) {
    type.Field("m_AutoInitialize", &MobileToolkit::m_AutoInitialize);
    type.Field("m_ShouldAskGDPR", &MobileToolkit::m_ShouldAskGDPR);
    type.Field("m_EnableInternetChecks", &MobileToolkit::m_EnableInternetChecks);
    type.Field("m_PingAddress", &MobileToolkit::m_PingAddress);
    type.Field("m_SceneToLoad", &MobileToolkit::m_SceneToLoad);
    type.Field("m_MinSceneLoadingTime", &MobileToolkit::m_MinSceneLoadingTime);
    type.Field("m_ProjectType", &MobileToolkit::m_ProjectType);
    type.State("ReadyToInitialize", &MobileToolkit::ReadyToInitialize);
    type.State("Initialized", &MobileToolkit::Initialized);
    type.State("LoadingProgress", &MobileToolkit::LoadingProgress);
    type.Method("Initialize", &MobileToolkit::Initialize);
}

ProjectType MobileToolkit::CurrentProjectType() {
    const Ref<MobileToolkit> self = Instance();
    return self ? self->m_ProjectType : Variant::Production;
}

// Ad types other than these three are not logged.
void MobileToolkit::OnAdSeen(AdType adType, const std::string& placement, const Ads::NetworkName& network) {
    if (adType == AdType::Banner) ZorAnalytics::LogAdBannerShown(placement, network);
    if (adType == AdType::Interstitial) ZorAnalytics::LogAdInterstitialShown(placement, network);
    if (adType == AdType::RewardedVideo) ZorAnalytics::LogAdRewardedShown(placement, network);
}

void MobileToolkit::OnAdClicked(AdType adType, const std::string& placement,
                                const Ads::NetworkName& network) {
    if (adType == AdType::Banner) ZorAnalytics::LogAdBannerClicked(placement, network);
    if (adType == AdType::Interstitial) ZorAnalytics::LogAdInterstitialClicked(placement, network);
    if (adType == AdType::RewardedVideo) ZorAnalytics::LogAdRewardedClicked(placement, network);
}

void MobileToolkit::Initialize() {
    StartRoutine(PreInitializeRoutine());
    if (m_SceneToLoad.empty()) StartRoutine(InitializeRoutine());
}

SceneObject& MobileToolkit::AddFeature(std::string featureName, const TypeInfo& type, bool addToRootScene) {
    // With no parent given, the object is placed at the root of the scene; otherwise it hangs
    // below the toolkit, where GetComponentInChildren can find it.
    SceneObject& feature =
        SceneObject::Create(std::move(featureName), addToRootScene ? nullptr : &GetTransform());
    feature.AddComponent(type);
    return feature;
}

void MobileToolkit::Awake() {
    // A second toolkit, for instance from loading the first scene again, destroys its own object
    // and leaves the running one in place.
    if (IsCreated() && Instance().Get() != this) return GetObject().Destroy();
    SetInstance(this);
    // The routines belong to this object and must outlive the change of scene, since HandOver is
    // still running while it happens.
    GetObject().KeepAcrossScenes();
    if (m_AutoInitialize) Initialize();
}

Routine MobileToolkit::PreInitializeRoutine() {
    if (!m_PreInitialized) {
        AdManager::onAdSeen->Add(this, &OnAdSeen);
        AdManager::onAdClicked->Add(this, &OnAdClicked);
        // Has to come before the tracking request below, which goes through ZorNative and the
        // platform chosen here.
        AddNativeFeature();
        if (m_EnableInternetChecks) {
            // The checker reads its address when it starts a ping, so the address from the
            // toolkit's settings is put in straight after creation.
            AddFeature("InternetChecker", TypeOf<InternetChecker>())
                .GetComponent<InternetChecker>()
                ->pingAddress = m_PingAddress;
        }
        co_await WaitForTrackingAuthorization();
        co_await WaitForConsent();
        co_await EndOfFrame();
        co_await EndOfFrame();
        while (m_EnableInternetChecks && !InternetChecker::HasTestedConnection()) co_await NextFrame();
        m_PreInitialized = true;
    }
    // Stands outside the guard, so a later call still gets here after pre-initialisation is done;
    // InitializeRoutine returns at once if the services are already up.
    if (!m_SceneToLoad.empty()) StartRoutine(InitializeRoutine());
}

void MobileToolkit::AddNativeFeature() {
    SceneObject& native = AddFeature("Native", TypeOf<ZorNative>());
    // The presence of a Java bridge decides the platform at run time. Without one the standalone
    // implementation is used. Either sits on the same object as ZorNative.
    if (Native::Android::JavaBridge::current) {
        ZorNative::SetActivePlatform(native.AddComponent<Native::Android::AndroidNative>());
    } else {
        ZorNative::SetActivePlatform(native.AddComponent<Native::Standalone::StandaloneNative>());
    }
}

Routine MobileToolkit::WaitForTrackingAuthorization() {
    if (!BuildSystem::BuildSettings::GetSettings()->EnableiOS14ATTFlow) co_return;
    ZorNative::TrackingAuthorization().RequestTrackingAuthorization({});
    // The status is polled once a frame, and whatever it becomes other than ShouldBeAsked lets
    // start-up continue.
    while (ZorNative::TrackingAuthorization().GetTrackingAuthorizationStatus() ==
           Native::TrackingAuthorizationStatus::ShouldBeAsked) {
        co_await NextFrame();
    }
}

Routine MobileToolkit::WaitForConsent() {
    MobileToolkitProfile& profile = MobileToolkitProfile::Instance();
    // Only an undecided state is turned into a pending one, so a player who answered in an earlier
    // launch is not held up. This must precede the call below and the wait, since both depend on
    // the state; the wait ends when SetConsent stores HasAsked.
    if (m_ShouldAskGDPR && profile.AskConsent() == MobileToolkitProfile::AskConsentBehaviour::Default)
        profile.EnforceGDPR();
    GDPR::AskConsentIfNeeded();
    while (m_ShouldAskGDPR && profile.IsConsentPending()) co_await NextFrame();
}

Routine MobileToolkit::InitializeRoutine() {
    // Nothing is awaited between this check and the setting of m_Initialized, so a second routine
    // cannot start the services twice.
    if (m_Initialized) co_return;
    if (!m_SceneToLoad.empty()) {
        m_SceneLoadingOperation = Scene::LoadAsync(m_SceneToLoad);
        // Keeps the loaded scene from appearing before the services are up and the minimum time
        // has passed.
        m_SceneLoadingOperation->allowActivation = false;
    }
    StartServices();
    m_Initialized = true;
    if (!m_SceneLoadingOperation) co_return;
    co_await FollowLoading();
    co_await HandOver();
}

void MobileToolkit::StartServices() {
    AddFeature("FacebookManager", TypeOf<Analytics::FacebookManager>());
    AddFeature("GameAnalytics", TypeOf<Analytics::GameAnalyticsComponent>());
    AddFeature("Tenjin", TypeOf<ThirdParties::TenjinSDK::TenjinManager>());
    const auto notifications = LocalNotification::LocalNotificationSettings::GetSettings();
    if (notifications && notifications->useNotification)
        AddFeature("Notifications", TypeOf<LocalNotification::LocalNotificationManager>());
    // An ad manager already placed below the toolkit is kept, with its own settings, instead of
    // adding another.
    if (!GetComponentInChildren<AdManager>()) AddFeature("Ads", TypeOf<AdManager>());

    AdManager::Initialize();
    ZorAnalytics::Initialize();
    // Comes after ZorAnalytics::Initialize because the connection events are logged through it.
    if (m_EnableInternetChecks && Analytics::AnalyticsSettings::GetSettings()->SendConnectionEvents) {
        GetComponentInChildren<InternetChecker>()->SendAnalytics();
    }
}

Routine MobileToolkit::FollowLoading() {
    const double start = Time::Now();
    while (true) {
        const auto elapsed = static_cast<float>(Time::Now() - start);
        const float loaded = m_SceneLoadingOperation->progress;
        // Both conditions must hold: a quick load still waits for the minimum time, and a slow one
        // goes on past it.
        if (elapsed > m_MinSceneLoadingTime && loaded >= SCENE_READY_PROGRESS) co_return;
        // Shows the slower of time and loading. With a minimum of 3 seconds, 1.5 seconds elapsed
        // and 0.9 loaded, the result is min(0.5, 0.9) = 0.5. A minimum of zero would divide by
        // zero, so loading alone counts then.
        m_LoadingProgress =
            m_MinSceneLoadingTime > 0.0f ? std::min(elapsed / m_MinSceneLoadingTime, loaded) : loaded;
        co_await NextFrame();
    }
}

Routine MobileToolkit::HandOver() {
    co_await Seconds(HAND_OVER_DELAY);
    m_SceneLoadingOperation->allowActivation = true;
    // Permission is withdrawn and granted again in steps of 0.1 seconds until the operation
    // reports that it is done. Each pass ends with permission granted, so the loop never leaves
    // activation blocked.
    while (!m_SceneLoadingOperation->isDone) {
        co_await Seconds(ACTIVATION_INTERVAL);
        m_SceneLoadingOperation->allowActivation = false;
        co_await Seconds(ACTIVATION_INTERVAL);
        m_SceneLoadingOperation->allowActivation = true;
    }
}

}  // namespace Orvane::MobileToolkit
