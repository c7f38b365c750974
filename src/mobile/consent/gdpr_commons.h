#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/value.h"
#include "foundation/orvane.h"
#include "mobile/startup/project_type.h"

namespace Orvane::MobileToolkit::GDPR {

/// The consent panels' texts in one language, by section and key.
class ConsentTexts {
public:
    /// Reads data/texts/NAME.json.
    explicit ConsentTexts(const std::string& name);

    /// Throws `LoadError` for a missing one.
    std::string Get(std::string_view section, std::string_view key) const;

private:
    std::string file;
    Value sections;
};

namespace GDPRCommons {

/// French on a French device, and English on any other.
ConsentTexts GetLocalizationDictionary(ProjectType projectType);

/// Makes the template of that project type: `prefix` and then "PROD" or "V0".
void InstantiateVariant(const std::string& prefix, ProjectType projectType);

}  // namespace GDPRCommons
}  // namespace Orvane::MobileToolkit::GDPR
