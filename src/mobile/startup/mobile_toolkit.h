#pragma once

#include <memory>
#include <string>

#include "foundation/patterns/singleton_behaviour.h"
#include "mobile/ads/ad_types.h"
#include "mobile/startup/internet_checker.h"
#include "mobile/startup/project_type.h"

namespace Orvane::MobileToolkit {

/// Starts the mobile services from the first scene, keeps them for the whole run, and hands over to the game.
class MobileToolkit : public Programming::Patterns::SingletonBehaviour<MobileToolkit> {
public:
    using Variant = Orvane::MobileToolkit::ProjectType;

    static void Reflect(Type<MobileToolkit>& type);

    /// That of the toolkit object; `Production` when there is none.
    static Variant CurrentProjectType();

    // Both pass an ad's event on to analytics.
    static void OnAdSeen(Ads::AdType adType, const std::string& placement, const Ads::NetworkName& network);
    static void OnAdClicked(Ads::AdType adType, const std::string& placement,
                            const Ads::NetworkName& network);

    void Initialize();
    /// A new object with one component of that type, below this one unless `addToRootScene`.
    SceneObject& AddFeature(std::string featureName, const TypeInfo& type, bool addToRootScene = false);

    /// From 0 to 0.9, where the loaded scene takes over.
    float LoadingProgress() const { return m_LoadingProgress; }
    Variant ProjectType() const { return m_ProjectType; }
    void SetProjectType(Variant value) { m_ProjectType = value; }
    bool ReadyToInitialize() const { return m_PreInitialized; }
    bool Initialized() const { return m_Initialized; }

private:
    void Awake() override;

    Routine PreInitializeRoutine();
    void AddNativeFeature();
    Routine WaitForTrackingAuthorization();
    Routine WaitForConsent();

    Routine InitializeRoutine();
    void StartServices();
    Routine FollowLoading();
    Routine HandOver();

    bool m_AutoInitialize = true;
    bool m_ShouldAskGDPR = false;
    bool m_EnableInternetChecks = true;
    std::string m_PingAddress = InternetChecker::PING_ADDRESS;
    std::string m_SceneToLoad;           ///< Empty for none.
    float m_MinSceneLoadingTime = 3.0f;  ///< Seconds from the start of the services to the hand-over.
    Variant m_ProjectType = Variant::Production;

    bool m_PreInitialized = false;
    bool m_Initialized = false;
    std::shared_ptr<SceneLoad> m_SceneLoadingOperation;
    float m_LoadingProgress = 0.0f;
};

}  // namespace Orvane::MobileToolkit
