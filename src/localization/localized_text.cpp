/*
 * Ties a label to a text id. Awake registers with the manager, which calls Localize when the
 * language changes, and OnDestroy takes the registration back.
 */
#include "localization/localized_text.h"

namespace Orvane::Localization {

void LocalizedText::Reflect(Type<LocalizedText>& type) {
    type.Field("m_TextID", &LocalizedText::m_TextID);
    type.Field("m_Case", &LocalizedText::m_Case);
    type.Method("Localize", &LocalizedText::Localize);
    type.Method("ForceText", &LocalizedText::ForceText);
}

void LocalizedText::Localize() {
    if (m_Manager) ForceText(m_Manager->Localize(m_TextID, m_Variables, m_Case));
}

void LocalizedText::SetVariable(const std::string& variableID, std::string variableValue) {
    m_Variables.SetItem(variableID, std::move(variableValue));
}

void LocalizedText::SetVariable(const std::string& variableID, int variableValue) {
    SetVariable(variableID, std::to_string(variableValue));
}

void LocalizedText::Awake() {
    m_Manager = LocalizationManager::Instance();
    m_TextComponent = GetComponent<Label>();
    // Registering comes last, because the manager may call Localize at once, and that writes
    // through m_TextComponent.
    if (m_Manager) m_Manager->RegisterText(*this);
}

void LocalizedText::OnDestroy() {
    if (m_Manager) m_Manager->UnregisterText(*this);
}

}  // namespace Orvane::Localization
