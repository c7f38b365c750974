#pragma once

#include <string>

#include "engine/ui/label.h"
#include "localization/localization_manager.h"

namespace Orvane::Localization {

/// Keeps the label beside it in the current language. Without a manager in the scene, it leaves it alone.
class LocalizedText : public Component {
public:
    static void Reflect(Type<LocalizedText>& type);

    void Localize();
    void ForceText(std::string text) { m_TextComponent->SetText(std::move(text)); }

    // The label shows the new value when it is next localized.
    void SetVariable(const std::string& variableID, std::string variableValue);
    void SetVariable(const std::string& variableID, int variableValue);

    RectTransform& rectTransform() const { return GetRect(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string m_TextID;
    LocalizationCase m_Case = LocalizationCase::Keep;

    Ref<LocalizationManager> m_Manager;
    Ref<Label> m_TextComponent;
    TextVariables m_Variables;
};

}  // namespace Orvane::Localization
