/*
 * Reads numbers and booleans from text independently of the player's culture, and converts between
 * text and bytes. The three fractional readers share one template that handles empty text and a
 * percent sign, and differ in the parser they hand to it.
 */
#include "foundation/text/string_extensions.h"

#include "engine/core/culture.h"
#include "engine/core/number_parsing.h"
#include "foundation/orvane.h"

namespace Orvane::StringExtensions {
namespace {

template <class T, class Parser>
T ParseWithPercentage(std::string_view value, Parser parse) {
    if (value.empty()) return 0;
    if (!value.ends_with('%')) return parse(value);
    value.remove_suffix(1);
    // One sign has been removed by now, so a second one, as in "5%%", is an error.
    if (value.find('%') != value.npos) throw FormatError("Unexpected percentage string");
    return parse(value) / 100;
}

const NumberFormat& Invariant() {
    return Culture::Invariant().Numbers();
}

}  // namespace

int ToInt(std::string_view value) {
    return value.empty() ? 0 : ParseInt(value, Invariant());
}

float ToFloat(std::string_view value) {
    return ParseWithPercentage<float>(value,
                                      [](std::string_view text) { return ParseFloat(text, Invariant()); });
}

double ToDouble(std::string_view value) {
    return ParseWithPercentage<double>(value,
                                       [](std::string_view text) { return ParseDouble(text, Invariant()); });
}

Decimal ToDecimal(std::string_view value) {
    return ParseWithPercentage<Decimal>(value, &Decimal::Parse);
}

bool ToBool(std::string_view value) {
    // Whatever is not "false" counts as true, including the empty text.
    return Culture::Invariant().ToLower(value) != "false";
}

std::vector<std::uint8_t> ToBytes(std::string_view str) {
    return {str.begin(), str.end()};
}

std::string FromBytes(std::span<const std::uint8_t> bytes) {
    // The bytes are copied unchanged first, and the repair then works on the whole text.
    return RepairUtf8(std::string(bytes.begin(), bytes.end()));
}

}  // namespace Orvane::StringExtensions
