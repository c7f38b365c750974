/*
 * Takes the conventions of a language and a region from ICU and applies them to numbers, letter
 * case and sorting. `Named` trims a locale name, checks its language and stores the cleaned name
 * with its number format; the text methods build an ICU locale from that stored name again at each
 * call. The current culture sits in a class-wide optional, and `Current` falls back to "en-US"
 * while that is empty.
 */
#include "engine/core/culture.h"

#include <unicode/coll.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/core/class_wide.h"

namespace Engine {
namespace {

constexpr std::string_view DEFAULT_NAME = "en-US";

ClassWide<std::optional<Culture>> current;

// ICU puts U+FFFD in place of bytes that are not UTF-8. `RepairUtf8` relies on just that.
icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

icu::Locale LocaleOf(const std::string& name) {
    return icu::Locale(name.c_str());
}

// ICU builds a locale from nearly any name, so its list of ISO codes, which ends with a null
// pointer, decides whether the language exists. An empty language matches nothing.
bool IsKnownLanguage(std::string_view language) {
    for (const char* const* known = icu::Locale::getISOLanguages(); *known; ++known) {
        if (language == *known) return true;
    }
    return false;
}

/// Turns one half of an ICU currency pattern, such as "#,##0.00 ¤", into ours: "n $".
std::string CurrencyPattern(icu::UnicodeString pattern) {
    std::string text = ToUtf8(pattern.findAndReplace(u"¤", u"$"));
    // Everything from the first to the last digit sign gives way to "n": in "¤#,##0.00" that is
    // positions 1 to 8, which leaves "$n".
    const std::size_t first = text.find_first_of("#0");
    if (first == std::string::npos) return "$n";
    return text.replace(first, text.find_last_of("#0") - first + 1, "n");
}

NumberFormat NumbersOf(icu::Locale locale) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU calls do nothing once `status` holds a failure, so the one check after the cast covers
    // this step and the next. The keyword goes into our own copy of the locale.
    locale.setKeywordValue("numbers", "latn", status);  // Our digits are always 0 to 9.
    const std::unique_ptr<icu::NumberFormat> any(icu::NumberFormat::createCurrencyInstance(locale, status));
    const auto* currency = dynamic_cast<const icu::DecimalFormat*>(any.get());
    if (U_FAILURE(status) || !currency) return {};

    using Symbols = icu::DecimalFormatSymbols;
    const Symbols& symbols = *currency->getDecimalFormatSymbols();
    NumberFormat format;
    format.decimalSeparator = ToUtf8(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol));
    // Few fonts have the narrow no-break space.
    format.groupSeparator =
        ToUtf8(symbols.getSymbol(Symbols::kGroupingSeparatorSymbol).findAndReplace(u"\u202f", u"\u00a0"));
    format.groupSize = currency->getGroupingSize();
    // Indian formats have groups of 3 and then of 2, as in 12,34,567. Most others have no second
    // size, and the first one then repeats.
    const int outerSize = currency->getSecondaryGroupingSize();
    format.outerGroupSize = outerSize > 0 ? outerSize : format.groupSize;
    format.currencySymbol = ToUtf8(symbols.getSymbol(Symbols::kCurrencySymbol));
    format.currencyDecimals = currency->getMaximumFractionDigits();

    icu::UnicodeString pattern;
    // A pattern may hold a negative half after a semicolon: "¤#,##0.00;(¤#,##0.00)" gives "$n" and
    // "($n)". Without one, a minus goes in front, so "n $" gives "-n $".
    const int split = currency->toPattern(pattern).indexOf(u';');
    format.currencyPositivePattern = CurrencyPattern(split < 0 ? pattern : pattern.tempSubString(0, split));
    format.currencyNegativePattern =
        split < 0 ? "-" + format.currencyPositivePattern : CurrencyPattern(pattern.tempSubString(split + 1));
    return format;
}

}  // namespace

const NumberFormat& NumberFormat::Current() {
    return Culture::Current().Numbers();
}

// The reference may lead into `current`: it shows the new culture after `SetCurrent` and must not
// be kept beyond the run.
const Culture& Culture::Current() {
    static const Culture fallback = Named(DEFAULT_NAME);
    return current ? *current : fallback;
}

void Culture::SetCurrent(Culture culture) {
    current = std::move(culture);
}

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture Culture::Named(std::string_view name) {
    // Cuts off the encoding and the modifier: "de_DE.UTF-8" leaves "de_DE". A name with neither
    // stays whole.
    const icu::Locale locale = LocaleOf(std::string(name.substr(0, name.find_first_of(".@"))));
    // This recursion ends after one step, because "en" is a known language.
    if (!IsKnownLanguage(locale.getLanguage())) return Named(DEFAULT_NAME);
    Culture culture;
    culture.name = locale.getBaseName();
    std::ranges::replace(culture.name, '_', '-');
    culture.numbers = NumbersOf(locale);
    return culture;
}

Culture Culture::FromEnvironment() {
    // An empty variable counts as unset. A filled LC_ALL settles it even if its language is
    // unknown; LANG is then not tried.
    for (const char* variable : {"LC_ALL", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return Named(value);
    }
    return Named(DEFAULT_NAME);
}

SystemLanguage Culture::Language() const {
    // Without a hyphen the whole name is the language. The invariant culture has an empty name and
    // counts as English.
    const std::string language = name.substr(0, name.find('-'));
    if (language == "en" || language.empty()) return SystemLanguage::English;
    if (language == "fr") return SystemLanguage::French;
    if (language == "de") return SystemLanguage::German;
    if (language == "it") return SystemLanguage::Italian;
    if (language == "es") return SystemLanguage::Spanish;
    return SystemLanguage::Other;
}

// The result depends on the language, as with the Turkish dotted i, and can differ in length: "ß"
// becomes "SS".
std::string Culture::ToUpper(std::string_view text) const {
    return ToUtf8(FromUtf8(text).toUpper(LocaleOf(name)));
}

std::string Culture::ToLower(std::string_view text) const {
    return ToUtf8(FromUtf8(text).toLower(LocaleOf(name)));
}

std::string Culture::Capitalize(std::string_view text) const {
    const icu::UnicodeString whole = FromUtf8(text);
    // Steps over one code point, not one UTF-16 unit, so a surrogate pair is not torn apart. For
    // empty text it stays at 0.
    const int split = whole.moveIndex32(0, 1);
    return ToUpper(ToUtf8(whole.tempSubString(0, split))) + ToLower(ToUtf8(whole.tempSubString(split)));
}

// Equal texts give false both ways, as a sort needs. Without a collator, plain byte order decides.
bool Culture::SortsBefore(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(LocaleOf(name), status));
    if (U_FAILURE(status)) return a < b;
    return collator->compareUTF8(a, b, status) == UCOL_LESS;
}

std::string RepairUtf8(std::string_view text) {
    return ToUtf8(FromUtf8(text));
}

}  // namespace Engine
