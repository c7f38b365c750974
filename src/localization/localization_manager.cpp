/*
 * Switches the game's language and brings the registered labels along. TrySetLanguage loads the
 * new table, swaps it in, raises OnLanguageChanged and then has the labels localize themselves.
 * They call back into Localize, which looks up the id, fills in the variables and applies the
 * case. Labels that register before the first load wait for it; later ones are localized at once.
 */
#include "localization/localization_manager.h"

#include "engine/core/culture.h"
#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "foundation/editor/editor_attributes.h"
#include "localization/localized_text.h"

namespace Orvane::Localization {
namespace {

std::string Variablize(std::string text, const TextVariables& variables) {
    // Each replacement works on the result of the one before, so a value may itself hold a later
    // variable: with a = "%b%" and then b = "x", the text "%a%" ends as "x". Placeholders without
    // a variable stay as they are.
    for (const auto& [id, value] : variables) text = ReplaceAll(text, "%" + id + "%", value);
    return text;
}

std::string ApplyCase(std::string text, LocalizationCase textCase) {
    switch (textCase) {
        case LocalizationCase::Capitalize:
            return Culture::Current().Capitalize(text);
        case LocalizationCase::LowerCase:
            return Culture::Current().ToLower(text);
        case LocalizationCase::UpperCase:
            return Culture::Current().ToUpper(text);
        default:
            return text;
    }
}

}  // namespace

void LocalizationManager::Reflect(Type<LocalizationManager>& type) {
    type.Field("m_DebugLanguage", &LocalizationManager::m_DebugLanguage);
    type.Field("m_FRA", &LocalizationManager::m_FRA);
    type.Field("m_ITA", &LocalizationManager::m_ITA);
    type.Field("m_GER", &LocalizationManager::m_GER);
    type.Field("m_SPA", &LocalizationManager::m_SPA);
    type.Field("m_AutoInitialize", &LocalizationManager::m_AutoInitialize);
    type.State("m_CurrentLanguage", &LocalizationManager::GetCurrentLanguage);
    type.Method("Initialize", &LocalizationManager::Initialize);
    type.Method("LocalizeAllTexts", &LocalizationManager::LocalizeAllTexts);
    type.Method(
            "SetLocalizationLanguage",
            +[](LocalizationManager& self, int i) { self.SetLocalizationLanguage(i); })
        .Mark(EditorTools::EnumActionAttribute(TypeOf<LocalizationLanguage>()));
}

std::string LocalizationManager::GetLocalizationFileLocation(LocalizationLanguage l) {
    return "Assets/OrvaneConfig/Resources/Localization/" + EnumName(l) + ".asset";
}

void LocalizationManager::Start() {
    if (m_AutoInitialize) Initialize();
}

void LocalizationManager::Initialize() {
    // A language whose table cannot be read is treated as one that is not offered.
    const LocalizationLanguage language = DeviceLanguage();
    // English is not tried a second time when it was the one that failed.
    if (!TrySetLanguage(language) && language != LocalizationLanguage::ENG)
        TrySetLanguage(LocalizationLanguage::ENG);
}

void LocalizationManager::SetLocalizationLanguage(LocalizationLanguage l) {
    TrySetLanguage(l);
}

bool LocalizationManager::TrySetLanguage(LocalizationLanguage l) {
    // The flag matters because m_CurrentLanguage starts as ENG: without it, the first request for
    // English would return here with no table loaded.
    if (m_InitialLoadingDone && l == m_CurrentLanguage) return true;
    std::shared_ptr<LocalizationFile> table;
    try {
        // Loaded into a local first, so that a failure leaves the current table and language
        // untouched.
        table = GetLocalizationFile(l);
    } catch (const LoadError& error) {
        // A language is picked while the game runs, so a bad table must not end it as broken scene data does.
        Debug::LogErrorFormat(this, "The texts of {0} cannot be loaded: {1}", EnumName(l), error.what());
        return false;
    }
    if (m_CurrentLocalization) Resources::Unload(m_CurrentLocalization);
    m_CurrentLocalization = std::move(table);
    m_CurrentLanguage = l;
    m_InitialLoadingDone = true;
    // Raised after the table and the language are in place, so a listener that asks for a text
    // gets the new one.
    OnLanguageChanged->Raise(l);
    LocalizeAllTexts();
    return true;
}

void LocalizationManager::SetLocalizationLanguage(int i) {
    // With five languages, 0 to 4 pass and 5 throws. The cast below relies on the enumerators
    // being numbered from 0 without gaps.
    if (i < 0 || i >= std::ssize(Enumerators<LocalizationLanguage>())) {
        throw std::out_of_range(JoinText("No language has the number ", i));
    }
    SetLocalizationLanguage(static_cast<LocalizationLanguage>(i));
}

const LocalizationFile& LocalizationManager::CurrentLocalization() const {
    if (!m_CurrentLocalization) throw std::logic_error("No language has been loaded");
    return *m_CurrentLocalization;
}

void LocalizationManager::RegisterText(LocalizedText& text) {
    m_Texts.emplace_back(text);
    // Before the first load there is no table, and Localize would throw.
    if (m_InitialLoadingDone) text.Localize();
}

void LocalizationManager::UnregisterText(LocalizedText& text) {
    std::erase(m_Texts, Ref<LocalizedText>(text));
}

void LocalizationManager::LocalizeAllTexts() {
    for (const Ref<LocalizedText>& text : m_Texts) {
        if (text) text->Localize();
    }
}

std::string LocalizationManager::Localize(const std::string& textId, LocalizationCase textCase) const {
    return Localize(textId, TextVariables(), textCase);
}

std::string LocalizationManager::Localize(const std::string& textId, const TextVariables& variables,
                                          LocalizationCase textCase) const {
    // Variables go in before the case is applied. Upper case makes "hi %name%" with name = "Ann"
    // into "HI ANN"; the other way round, "%NAME%" would no longer match the id.
    return ApplyCase(Variablize(CurrentLocalization().GetStringByID(textId), variables), textCase);
}

std::shared_ptr<LocalizationFile> LocalizationManager::GetLocalizationFile(LocalizationLanguage l) {
    // The enumerator's name is part of the path, as in "Localization/FRA", so renaming one means
    // renaming its table.
    return Resources::Load<LocalizationFile>("Localization/" + EnumName(l));
}

LocalizationLanguage LocalizationManager::DeviceLanguage() const {
    const SystemLanguage language = Culture::Current().Language();
    // A known language whose flag is off falls through to English, just like an unknown one.
    if (language == SystemLanguage::French && m_FRA) return LocalizationLanguage::FRA;
    if (language == SystemLanguage::Italian && m_ITA) return LocalizationLanguage::ITA;
    if (language == SystemLanguage::German && m_GER) return LocalizationLanguage::GER;
    if (language == SystemLanguage::Spanish && m_SPA) return LocalizationLanguage::SPA;
    return LocalizationLanguage::ENG;
}

}  // namespace Orvane::Localization
