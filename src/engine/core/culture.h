#pragma once

#include <string>
#include <string_view>

#include "engine/core/number_format.h"

namespace Engine {

enum class SystemLanguage { English, French, German, Italian, Spanish, Other };

/// The conventions of a language and a region. All texts are UTF-8.
class Culture {
public:
    /// "en-US" until it is set. The window host sets it from the environment; a headless run leaves it alone.
    static const Culture& Current();
    static void SetCurrent(Culture culture);

    /// The same on every device, for stored text.
    static const Culture& Invariant();
    /// By a name such as "fr-FR" or "de_DE.UTF-8". "C" and names that mean nothing give "en-US".
    static Culture Named(std::string_view name);
    /// The one that LC_ALL or else LANG names.
    static Culture FromEnvironment();

    /// As in "fr-FR"; empty for the invariant culture.
    const std::string& Name() const { return name; }
    SystemLanguage Language() const;
    const NumberFormat& Numbers() const { return numbers; }

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    /// The first character in upper case and the rest in lower case.
    std::string Capitalize(std::string_view text) const;
    /// Whether `a` comes before `b` in a sorted list.
    bool SortsBefore(std::string_view a, std::string_view b) const;

private:
    std::string name;
    NumberFormat numbers;
};

/// The text with the replacement character for whatever in it is not UTF-8.
std::string RepairUtf8(std::string_view text);

}  // namespace Engine
