/*
 * Gives typed access to preferences that outlast a launch: ad counts, feature flags, attribution
 * and consent. Consent moves from Default to ShouldAsk through EnforceGDPR, and to HasAsked
 * through SetConsent.
 */
#pragma once

#include <string>

#include "foundation/save/preference_fields.h"

namespace Orvane::MobileToolkit::Common {

/// What the mobile services remember from one launch to the next.
class MobileToolkitProfile {
public:
    // The constructor treats Default and HasAsked as the ends of the valid range, so a new state
    // has to go between them or that check must change.
    enum class AskConsentBehaviour {
        Default,    ///< Never decided.
        ShouldAsk,  ///< Only ever in memory, so that a player who quits without answering is asked again.
        HasAsked,
    };

    static MobileToolkitProfile& Instance();

    int AdsInterSeenCount() const { return m_AdsInterSeen.GetValue(); }
    int AdsRewardedSeenCount() const { return m_AdsRewardedSeen.GetValue(); }
    void AdInterSeen();
    void AdRewardedSeen();

    bool GameServicesEnabled() const { return m_GameServicesEnabled.GetValue(); }
    void EnableGameServices();

    // The product version at the last call of UpdateFirebaseRemoteLatestVersion, or empty if there
    // was none.
    const std::string& FirebaseRemoteLatestVersion() const {
        return m_FirebaseRemoteLatestVersion.GetValue();
    }
    void UpdateFirebaseRemoteLatestVersion();

    bool RegisteredForAttribution() const { return m_RegisteredForAttribution.GetValue(); }
    // Means something only when RegisteredForAttribution is true; until then it is 0.
    double RegisteredForAttributionTimestamp() const {
        return m_RegisteredForAttributionTimestamp.GetValue();
    }
    void RegisterForAttribution();

    AskConsentBehaviour AskConsent() const { return m_AskConsent.GetValue(); }
    // Default is neither pending nor answered, so this is not the opposite of IsConsentAnswered.
    bool IsConsentPending() const { return AskConsent() == AskConsentBehaviour::ShouldAsk; }
    bool IsConsentAnswered() const { return AskConsent() == AskConsentBehaviour::HasAsked; }
    // False can mean refused or not asked yet; IsConsentAnswered tells the two apart.
    bool AdsConsent() const { return m_AdsConsent.GetValue(); }
    bool AnalyticsConsent() const { return m_AnalyticsConsent.GetValue(); }
    /// Makes this run ask for consent. It stores nothing.
    void EnforceGDPR();
    void SetConsent(bool adConsent, bool analyticsConsent);

private:
    // Lets the class-wide holder call the private constructor, so that other code has to go
    // through Instance.
    friend class ClassWide<MobileToolkitProfile>;

    MobileToolkitProfile();

    // The quoted names are the keys under which values are stored. Renaming one makes existing
    // players fall back to the default beside it.
    SaveSystem::IntPreferenceField m_AdsInterSeen{"AdsInterSeen", 0};
    SaveSystem::IntPreferenceField m_AdsRewardedSeen{"AdsRewardedSeen", 0};
    SaveSystem::BoolPreferenceField m_GameServicesEnabled{"GameServicesEnabled", false};
    SaveSystem::StringPreferenceField m_FirebaseRemoteLatestVersion{"FirebaseRemoteLatestVersion", ""};
    SaveSystem::BoolPreferenceField m_RegisteredForAttribution{"RegisteredForAttribution", false};
    SaveSystem::DoublePreferenceField m_RegisteredForAttributionTimestamp{"RegisteredForAttributionTS", 0.0};
    SaveSystem::EnumPreferenceField<AskConsentBehaviour, MobileToolkitProfile> m_AskConsent{
        "AskConsent", AskConsentBehaviour::Default};
    SaveSystem::BoolPreferenceField m_AdsConsent{"AdsConsent", false};
    SaveSystem::BoolPreferenceField m_AnalyticsConsent{"AnalyticsConsent", false};
};

}  // namespace Orvane::MobileToolkit::Common
