/*
 * Runs the first-run consent panel from its template to the stored answer. Waking fills in the
 * texts and connects the two buttons, and `Start` plays the opening animation. The agree button
 * switches the OK button on and off, and OK stores the consents, releases the waiting callbacks
 * and removes the panel.
 */
#include "mobile/consent/gdpr_panel.h"

#include "engine/core/text.h"
#include "engine/device/device.h"
#include "mobile/analytics/analytics_events.h"
#include "mobile/analytics/zor_analytics.h"
#include "mobile/consent/gdpr.h"
#include "mobile/consent/gdpr_commons.h"
#include "mobile/startup/mobile_toolkit.h"
#include "mobile/startup/mobile_toolkit_profile.h"
#include "ui/tween/tween_presets.h"

namespace Orvane::MobileToolkit::GDPR {
namespace {

constexpr float AGREED_ALPHA = 0.5f;

}  // namespace

void GDPRPanel::Reflect(Type<GDPRPanel>& type) {
    type.Field("m_GDPR_Panel", &GDPRPanel::m_GDPR_Panel);
    type.Field("m_BTN_Agree", &GDPRPanel::m_BTN_Agree);
    type.Field("m_BTN_AgreeMainImage", &GDPRPanel::m_BTN_AgreeMainImage);
    type.Field("m_BTN_AgreeShadow", &GDPRPanel::m_BTN_AgreeShadow);
    type.Field("m_BTN_Agree_Checkmark", &GDPRPanel::m_BTN_Agree_Checkmark);
    type.Field("m_BTN_OK", &GDPRPanel::m_BTN_OK);
    type.Field("m_BTN_OKShadow", &GDPRPanel::m_BTN_OKShadow);
    type.Field("m_AgreeLayout", &GDPRPanel::m_AgreeLayout);
    type.Field("m_TXT_Header", &GDPRPanel::m_TXT_Header);
    type.Field("m_TXT_Body", &GDPRPanel::m_TXT_Body);
    type.Field("m_TXT_Footer", &GDPRPanel::m_TXT_Footer);
    type.Field("m_TXT_Play", &GDPRPanel::m_TXT_Play);
    type.Field("m_TXT_Agree", &GDPRPanel::m_TXT_Agree);
    type.State("m_Agreement", &GDPRPanel::m_Agreement);
}

void GDPRPanel::InstantiatePanel(ProjectType projectType) {
    GDPRCommons::InstantiateVariant("GDPRPanel_", projectType);
}

void GDPRPanel::Awake() {
    FillTexts();
    // Runs as a routine because the layout is rebuilt only at the end of the frame, after the new
    // texts have been set.
    StartRoutine(RebuildAgreeLayout());
    m_BTN_Agree->onClick.Add(this, &GDPRPanel::ToggleAgreement);
    m_BTN_OK->onClick.Add(this, &GDPRPanel::Accept);
}

void GDPRPanel::Start() {
    // The panel is shrunk to nothing first, so that the elastic preset has something to scale up
    // from.
    m_GDPR_Panel->GetTransform().SetLocalScale({});
    Animation::Tweening::TweenPresets::TweenPreset_ScaleUp_Elastic(m_GDPR_Panel->GetTransform());
}

void GDPRPanel::FillTexts() const {
    const ConsentTexts texts = GDPRCommons::GetLocalizationDictionary(MobileToolkit::CurrentProjectType());
    // The header text may hold the mark %APP%, which gives way to the product's name; the other
    // texts are shown as they stand.
    m_TXT_Header->SetText(ReplaceAll(texts.Get("gdpr", "header"), "%APP%", Product::Name()));
    m_TXT_Body->SetText(texts.Get("gdpr", "body"));
    m_TXT_Footer->SetText(texts.Get("gdpr", "explanation"));
    m_TXT_Agree->SetText(texts.Get("gdpr", "agree"));
    m_TXT_Play->SetText(texts.Get("gdpr", "play"));
}

Routine GDPRPanel::RebuildAgreeLayout() const {
    co_await EndOfFrame();
    LayoutController::Rebuild(*m_AgreeLayout);
}

// The first tap sets `m_Agreement` to true: the checkmark shows, the agree button loses its shadow
// and fades to 0.5, and OK can be pressed. A second tap undoes all of it. `Awake` does not apply
// this state, so the template itself must start out looking unticked, with OK disabled.
void GDPRPanel::ToggleAgreement() {
    m_Agreement = !m_Agreement;
    m_BTN_Agree_Checkmark->SetActive(m_Agreement);
    m_BTN_AgreeShadow->SetEnabled(!m_Agreement);
    m_BTN_AgreeMainImage->color.a = m_Agreement ? AGREED_ALPHA : 1.0f;
    m_BTN_OK->SetInteractable(m_Agreement);
    m_BTN_OKShadow->SetEnabled(m_Agreement);
}

void GDPRPanel::Accept() {
    // Must come before the callbacks: `TenjinManager::Connect`, for one, checks the profile again
    // and would go back to waiting if the answer were still due.
    Common::MobileToolkitProfile::Instance().SetConsent(true, true);
    Analytics::ZorAnalytics::LogEvent(Analytics::AnalyticsEvents::GDPRInitialConsent);
    InvokeConsentCallbacks();
    GetObject().Destroy();
}

}  // namespace Orvane::MobileToolkit::GDPR
