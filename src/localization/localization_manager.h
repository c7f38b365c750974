#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/patterns/singleton_behaviour.h"
#include "localization/localization_file.h"

namespace Orvane::Localization {

class LocalizedText;

/// The names are those of the tables.
enum class LocalizationLanguage { ENG, FRA, ITA, GER, SPA };
enum class LocalizationCase { Keep, Capitalize, LowerCase, UpperCase };

/// What to put in the place of each "%id%", applied in order.
using TextVariables = Programming::Collections::OrderedTable<std::string, std::string>;

/// Holds the table of the current language, and keeps the registered labels in that language.
class LocalizationManager : public Programming::Patterns::SingletonBehaviour<LocalizationManager> {
public:
    static void Reflect(Type<LocalizationManager>& type);

    /// Where an authoring project keeps that table.
    static std::string GetLocalizationFileLocation(LocalizationLanguage l);

    void Start() override;
    /// Loads the device's language if it is offered and its table can be read, and English otherwise.
    void Initialize();

    /// A table that is missing or broken is logged, and the current language stays.
    void SetLocalizationLanguage(LocalizationLanguage l);
    /// By the language's number. Throws `std::out_of_range` when none has it.
    void SetLocalizationLanguage(int i);
    LocalizationLanguage GetCurrentLanguage() const { return m_CurrentLanguage; }
    /// Throws until a language has been set.
    const LocalizationFile& CurrentLocalization() const;

    void RegisterText(LocalizedText& text);
    void UnregisterText(LocalizedText& text);
    /// An unknown id stops it at that label.
    void LocalizeAllTexts();

    // There is no fallback: an id that the current table lacks throws `std::out_of_range`.
    std::string Localize(const std::string& textId, LocalizationCase textCase = LocalizationCase::Keep) const;
    std::string Localize(const std::string& textId, const TextVariables& variables,
                         LocalizationCase textCase = LocalizationCase::Keep) const;

    static inline ClassWide<Event<LocalizationLanguage>> OnLanguageChanged;

private:
    static std::shared_ptr<LocalizationFile> GetLocalizationFile(LocalizationLanguage l);
    /// Whether that language is now the current one.
    bool TrySetLanguage(LocalizationLanguage l);

    LocalizationLanguage DeviceLanguage() const;

    LocalizationLanguage m_DebugLanguage = LocalizationLanguage::ENG;  ///< For editing tools.
    // Which languages are offered besides English.
    bool m_FRA = false;
    bool m_ITA = false;
    bool m_GER = false;
    bool m_SPA = false;
    bool m_AutoInitialize = true;

    std::vector<Ref<LocalizedText>> m_Texts;
    LocalizationLanguage m_CurrentLanguage = LocalizationLanguage::ENG;
    std::shared_ptr<LocalizationFile> m_CurrentLocalization;
    bool m_InitialLoadingDone = false;
};

}  // namespace Orvane::Localization
