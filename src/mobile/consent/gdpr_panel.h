/*
 * Declares the first-run consent panel, whose parts are bound by name through `Reflect` and whose
 * only state of its own is the tick. It is opened through `InstantiatePanel`, which picks the
 * template for the project type.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/shadow.h"
#include "foundation/orvane.h"
#include "mobile/startup/project_type.h"

namespace Orvane::MobileToolkit::GDPR {

/// The first-run panel: the user ticks the agreement, then accepts, which grants both consents.
class GDPRPanel : public Component {
public:
    static void Reflect(Type<GDPRPanel>& type);
    static void InstantiatePanel(ProjectType projectType);

private:
    void Awake() override;
    void Start() override;

    void FillTexts() const;
    Routine RebuildAgreeLayout() const;
    void ToggleAgreement();
    void Accept();

    Ref<SceneObject> m_GDPR_Panel;
    Ref<Button> m_BTN_Agree;
    Ref<Image> m_BTN_AgreeMainImage;
    Ref<Shadow> m_BTN_AgreeShadow;
    Ref<SceneObject> m_BTN_Agree_Checkmark;
    Ref<Button> m_BTN_OK;
    Ref<Shadow> m_BTN_OKShadow;
    // The area that `RebuildAgreeLayout` lays out again once the texts are in.
    Ref<RectTransform> m_AgreeLayout;
    Ref<Label> m_TXT_Header, m_TXT_Body, m_TXT_Footer, m_TXT_Play, m_TXT_Agree;

    // Whether the box is ticked. It is not the stored consent, which `Accept` alone writes.
    bool m_Agreement = false;
};

}  // namespace Orvane::MobileToolkit::GDPR
