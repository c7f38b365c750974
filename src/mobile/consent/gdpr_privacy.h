/*
 * Declares the manage-data panel, which edits copies of the two consents and writes them back on
 * closing. `InstantiatePanel` makes it from the template for the project type, and `Reflect` binds
 * its parts by name.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/orvane.h"
#include "mobile/startup/project_type.h"

namespace Orvane::MobileToolkit::GDPR {

/// The manage-data panel. Its two switches take effect when it is closed.
class GDPRPrivacy : public Component {
public:
    static void Reflect(Type<GDPRPrivacy>& type);
    static void InstantiatePanel(ProjectType projectType);

private:
    void Awake() override;
    void Start() override;

    void FillTexts() const;
    void ShowSwitches() const;
    // `consent` must be one of the two members below, because `ShowSwitches` draws from those.
    void Toggle(bool& consent);
    void ShowForgetMeDialog() const;
    void Back();

    Ref<SceneObject> m_ManageData_Panel;
    Ref<Button> m_AdsButton, m_AnalyticsButton, m_BackButton, m_ForgetMeButton;
    Ref<SceneObject> m_AdsON, m_AdsOFF, m_AnalyticsON, m_AnalyticsOFF;
    Ref<Label> m_TXT_ADS, m_TXT_Analytics, m_TXT_Forget;
    Ref<Label> m_TXT_DataHeader, m_TXT_DataHeaderLink, m_TXT_DataBody, m_TXT_DataBack;

    // Working copies, filled from the profile in `Start`; the stored answers stay untouched until
    // `Back`.
    bool m_AdConsent = false;
    bool m_AnalyticsConsent = false;
    // Stays true once a switch has been tapped.
    bool m_ChangedSettings = false;
};

}  // namespace Orvane::MobileToolkit::GDPR
