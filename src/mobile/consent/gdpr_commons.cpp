/*
 * Picks the consent texts by device language and the panel template by project type.
 * `ConsentTexts` reads its whole file when constructed, and later lookups use the loaded value.
 */
#include "mobile/consent/gdpr_commons.h"

#include <map>

#include "engine/core/culture.h"
#include "engine/scene/data_file.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"

namespace Orvane::MobileToolkit::GDPR {
namespace {

// Each project type needs an entry, since `at` throws for one that is not listed.
const std::map<ProjectType, std::string> LOCALIZATION_PREFIXES{{ProjectType::Production, "gdpr_"},
                                                               {ProjectType::VZero, "gdpr_"}};

}  // namespace

// `file` must stay declared before `sections` in the class, because members are initialised in
// that order and the second reads the first.
ConsentTexts::ConsentTexts(const std::string& name)
    : file("texts/" + name + ".json"), sections(ReadDataFile(file)) {}

std::string ConsentTexts::Get(std::string_view section, std::string_view key) const {
    std::string text;
    WhileLoading(file, [&] { text = sections.At(section).At(key).AsText(); });
    return text;
}

ConsentTexts GDPRCommons::GetLocalizationDictionary(ProjectType projectType) {
    const bool isFrench = Culture::Current().Language() == SystemLanguage::French;
    // Production on a French device gives "gdpr_fr", and so the file texts/gdpr_fr.json.
    return ConsentTexts(LOCALIZATION_PREFIXES.at(projectType) + (isFrench ? "fr" : "en"));
}

// "GDPRPanel_" with `VZero` loads "GDPRPanel_V0". Any other project type than these two makes
// nothing.
void GDPRCommons::InstantiateVariant(const std::string& prefix, ProjectType projectType) {
    if (projectType == ProjectType::Production) Instantiate(Resources::LoadTemplate(prefix + "PROD"));
    if (projectType == ProjectType::VZero) Instantiate(Resources::LoadTemplate(prefix + "V0"));
}

}  // namespace Orvane::MobileToolkit::GDPR
