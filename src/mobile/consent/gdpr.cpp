/*
 * Runs the consent flow between the panels, the stored profile and the code that waits for an
 * answer. Waiting callbacks collect in one shared list, which the first-run panel sets off through
 * `InvokeConsentCallbacks`; later changes go out through the `OnConsentChanged` event instead.
 */
#include "mobile/consent/gdpr.h"

#include "engine/core/errors.h"
#include "engine/reflect/access.h"
#include "engine/reflect/registry.h"
#include "mobile/analytics/analytics_events.h"
#include "mobile/analytics/zor_analytics.h"
#include "mobile/consent/gdpr_forgettable.h"
#include "mobile/consent/gdpr_panel.h"
#include "mobile/consent/gdpr_privacy.h"
#include "mobile/startup/mobile_toolkit.h"
#include "mobile/startup/mobile_toolkit_profile.h"

namespace Orvane::MobileToolkit::GDPR {

void AskConsentIfNeeded(ConsentCallback callback) {
    if (!Common::MobileToolkitProfile::Instance().IsConsentPending()) {
        if (callback) callback();
        return;
    }
    // Queued before the panel is made, so that its acceptance finds the callback. Equal callbacks
    // are not filtered here, unlike in `AddConsentCallback`.
    if (callback) _ConsentCallbacks->push_back(std::move(callback));
    if (const auto toolkit = MobileToolkit::Instance()) GDPRPanel::InstantiatePanel(toolkit->ProjectType());
}

void InvokeConsentCallbacks() {
    // The list is emptied before the first call, so each callback runs once, and one added during
    // the loop waits for the next round without disturbing it.
    for (const ConsentCallback& callback : std::exchange(_ConsentCallbacks.Get(), {}))
        Guarded(nullptr, callback);
}

void InvokeChangeSettingsCallbacks() {
    OnConsentChanged->Raise();
}

void ChangeGDPRSettings() {
    if (const auto toolkit = MobileToolkit::Instance()) GDPRPrivacy::InstantiatePanel(toolkit->ProjectType());
}

void ForgetUser() {
    for (const TypeInfo* type : Registry::TypesOf(Module::Toolkit)) {
        // Registered types that have no `create` are passed over, as no object can be made of
        // them.
        if (type->create && type->IsA(TypeOf<IGDPRForgettable>()))
            Create<IGDPRForgettable>(*type)->GDPRForgetUser();
    }
    Analytics::ZorAnalytics::LogEvent(Analytics::AnalyticsEvents::GDPRForgetMe);
}

}  // namespace Orvane::MobileToolkit::GDPR
