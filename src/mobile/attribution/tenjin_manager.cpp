/*
 * Connects the Tenjin service under the user's consent and passes events and conversion values on
 * to it. `Start` and each resume lead to `Connect`, which either waits for the consent answer or
 * sets the parameter lists, connects and hands over to `PostInitialization`.
 */
#include "mobile/attribution/tenjin_manager.h"

#include "mobile/analytics/analytics_settings.h"
#include "mobile/consent/gdpr.h"

namespace Orvane::MobileToolkit::ThirdParties::TenjinSDK {

void TenjinManager::Reflect(Type<TenjinManager>& type) {
    // `ForgetUser` finds its services by this base in the registry.
    type.Base<GDPR::IGDPRForgettable>();
}

void TenjinManager::LogEvent(const std::string& eventName, std::optional<int> value) {
    try {
        Instance()->m_TenjinInstance->SendEvent(eventName,
                                                value ? std::optional(std::to_string(*value)) : std::nullopt);
    } catch (const std::exception&) {
        // A failed event is logged and goes no further, so the calling game code carries on.
        Debug::LogErrorCat("Error while sending event ", eventName, " to Tenjin");
    }
}

void TenjinManager::OnApplicationPause(bool paused) {
    if (!paused) Connect();
}

void TenjinManager::Connect() {
    const auto& profile = Common::MobileToolkitProfile::Instance();
    // Resumes while the answer is due do not pile up, because an equal waiting callback is not
    // added twice.
    if (profile.IsConsentPending()) return GDPR::AddConsentCallback(this, &TenjinManager::Connect);

    m_TenjinInstance =
        TenjinSdk::Current().GetInstance(Analytics::AnalyticsSettings::GetSettings()->TenjinAPIKey);
    // Only a given answer that refuses analytics takes the short opt-in list. If no answer is due
    // and none was given, the opt-out list applies.
    if (profile.IsConsentAnswered() && !profile.AnalyticsConsent()) {
        m_TenjinInstance->OptInParams(NOCONSENT_OPTINPARAMS);
    } else {
        m_TenjinInstance->OptOutParams(CONSENT_OPTOUTPARAMS);
    }
    m_TenjinInstance->Connect();
    // Comes last because a first registration calls back into the two overrides below, which use
    // `m_TenjinInstance`.
    PostInitialization();
}

void TenjinManager::_RegisterAppForAdNetworkAttribution() {
    m_TenjinInstance->RegisterAppForAdNetworkAttribution();
}

void TenjinManager::_UpdateConversionValue(int value) {
    m_TenjinInstance->UpdateConversionValue(value);
}

}  // namespace Orvane::MobileToolkit::ThirdParties::TenjinSDK
