/*
 * Runs the manage-data panel, where the user changes the two consents or asks to be forgotten.
 * `Start` copies the stored consents into the panel, the switches change only these copies, and
 * `Back` writes them to the profile and tells the listeners. The forget-me button works apart from
 * this: it goes through a native dialog to `ForgetUser` and does not count as a changed setting.
 */
#include "mobile/consent/gdpr_privacy.h"

#include "mobile/analytics/analytics_events.h"
#include "mobile/analytics/zor_analytics.h"
#include "mobile/consent/gdpr.h"
#include "mobile/consent/gdpr_commons.h"
#include "mobile/native/zor_native.h"
#include "mobile/startup/mobile_toolkit.h"
#include "mobile/startup/mobile_toolkit_profile.h"
#include "ui/tween/tween_presets.h"

namespace Orvane::MobileToolkit::GDPR {

using Common::MobileToolkitProfile;

void GDPRPrivacy::Reflect(Type<GDPRPrivacy>& type) {
    type.Field("m_ManageData_Panel", &GDPRPrivacy::m_ManageData_Panel);
    type.Field("m_AdsButton", &GDPRPrivacy::m_AdsButton);
    type.Field("m_AnalyticsButton", &GDPRPrivacy::m_AnalyticsButton);
    type.Field("m_AdsON", &GDPRPrivacy::m_AdsON);
    type.Field("m_AdsOFF", &GDPRPrivacy::m_AdsOFF);
    type.Field("m_AnalyticsON", &GDPRPrivacy::m_AnalyticsON);
    type.Field("m_AnalyticsOFF", &GDPRPrivacy::m_AnalyticsOFF);
    type.Field("m_BackButton", &GDPRPrivacy::m_BackButton);
    type.Field("m_ForgetMeButton", &GDPRPrivacy::m_ForgetMeButton);
    type.Field("m_TXT_ADS", &GDPRPrivacy::m_TXT_ADS);
    type.Field("m_TXT_Analytics", &GDPRPrivacy::m_TXT_Analytics);
    type.Field("m_TXT_Forget", &GDPRPrivacy::m_TXT_Forget);
    type.Field("m_TXT_DataHeader", &GDPRPrivacy::m_TXT_DataHeader);
    type.Field("m_TXT_DataHeaderLink", &GDPRPrivacy::m_TXT_DataHeaderLink);
    type.Field("m_TXT_DataBody", &GDPRPrivacy::m_TXT_DataBody);
    type.Field("m_TXT_DataBack", &GDPRPrivacy::m_TXT_DataBack);
    type.State("m_AdConsent", &GDPRPrivacy::m_AdConsent);
    type.State("m_AnalyticsConsent", &GDPRPrivacy::m_AnalyticsConsent);
}

void GDPRPrivacy::InstantiatePanel(ProjectType projectType) {
    GDPRCommons::InstantiateVariant("GDPRManageSettings_", projectType);
}

void GDPRPrivacy::Awake() {
    FillTexts();
    // The handler passes the member itself by reference, so one `Toggle` serves both switches.
    m_AdsButton->onClick.Add(this, [this] { Toggle(m_AdConsent); });
    m_AnalyticsButton->onClick.Add(this, [this] { Toggle(m_AnalyticsConsent); });
    m_ForgetMeButton->onClick.Add(this, &GDPRPrivacy::ShowForgetMeDialog);
    m_BackButton->onClick.Add(this, &GDPRPrivacy::Back);
}

void GDPRPrivacy::Start() {
    m_ManageData_Panel->GetTransform().SetLocalScale({});
    Animation::Tweening::TweenPresets::TweenPreset_ScaleUp_Elastic(m_ManageData_Panel->GetTransform());
    // The copies must be loaded before `ShowSwitches`, or the panel would show both consents as
    // off whatever the profile holds.
    m_AdConsent = MobileToolkitProfile::Instance().AdsConsent();
    m_AnalyticsConsent = MobileToolkitProfile::Instance().AnalyticsConsent();
    ShowSwitches();
}

void GDPRPrivacy::FillTexts() const {
    const ProjectType projectType = MobileToolkit::CurrentProjectType();
    const ConsentTexts texts = GDPRCommons::GetLocalizationDictionary(projectType);
    m_TXT_ADS->SetText(texts.Get("gdpr", "ads"));
    m_TXT_Analytics->SetText(texts.Get("gdpr", "analytics"));
    m_TXT_DataHeader->SetText(texts.Get("managedata", "header"));
    m_TXT_DataHeaderLink->SetText(texts.Get("managedata", "headerlink"));
    // Only the body differs by project type: `VZero` reads "body_v0", and any other type reads
    // "body_prod". Both language files need the keys used here, since a missing one throws.
    m_TXT_DataBody->SetText(
        texts.Get("managedata", projectType == ProjectType::VZero ? "body_v0" : "body_prod"));
    m_TXT_DataBack->SetText(texts.Get("managedata", "back"));
    m_TXT_Forget->SetText(texts.Get("managedata", "forget"));
}

// Shows one object of each ON/OFF pair and hides the other, so it has to run after any change to
// the copies.
void GDPRPrivacy::ShowSwitches() const {
    m_AdsON->SetActive(m_AdConsent);
    m_AdsOFF->SetActive(!m_AdConsent);
    m_AnalyticsON->SetActive(m_AnalyticsConsent);
    m_AnalyticsOFF->SetActive(!m_AnalyticsConsent);
}

void GDPRPrivacy::Toggle(bool& consent) {
    consent = !consent;
    // Marks that a switch was used, not that a value differs. Ads consent going from true to false
    // and back to true still makes `Back` store and announce the answers.
    m_ChangedSettings = true;
    ShowSwitches();
}

// The texts are read again at the tap, since the panel keeps no dictionary. `ForgetUser` is tied
// to the accept button, and the refuse button gets an empty callback.
void GDPRPrivacy::ShowForgetMeDialog() const {
    const ConsentTexts texts = GDPRCommons::GetLocalizationDictionary(MobileToolkit::CurrentProjectType());
    Native::ZorNative::Dialogs().ShowDialog(
        texts.Get("managedata", "header"), texts.Get("managedata", "disclaimer"),
        texts.Get("managedata", "accept"), &ForgetUser, texts.Get("managedata", "refuse"), {});
}

void GDPRPrivacy::Back() {
    using namespace Analytics;
    // Without a tap on a switch, closing the panel logs nothing, stores nothing and raises no
    // event.
    if (m_ChangedSettings) {
        // The answer becomes part of the event name, as the consent is joined to the prefix. Both
        // events go out before the profile is updated.
        ZorAnalytics::LogEvent(JoinText(AnalyticsEvents::GDPRAdConsentPrefix, m_AdConsent));
        ZorAnalytics::LogEvent(JoinText(AnalyticsEvents::GDPRAnalyticsConsentPrefix, m_AnalyticsConsent));
        MobileToolkitProfile::Instance().SetConsent(m_AdConsent, m_AnalyticsConsent);
        // Raised after `SetConsent`, so a listener that reads the profile finds the new answers.
        InvokeChangeSettingsCallbacks();
    }
    GetObject().Destroy();
}

}  // namespace Orvane::MobileToolkit::GDPR
