/*
 * Converts between JSON text and `Value` by way of the library's document tree, with one recursive
 * function for each direction. The ordered document type keeps members in the order they were
 * added, so a map is written in its own order and not sorted by key.
 */
#include "engine/reflect/json.h"

#include <nlohmann/json.hpp>

namespace Engine::Json {
namespace {

using Document = nlohmann::ordered_json;

// Bounds the recursion of `FromDocument`. The limit is checked during parsing, before that
// function sees the tree.
constexpr int DEEPEST_NESTING = 128;

Value FromDocument(const Document& node) {
    if (node.is_boolean()) return node.get<bool>();
    // Must come before the integer test, which also accepts unsigned numbers: 18446744073709551615
    // would turn into -1 there. As a double it keeps its size, though not its last digits.
    if (node.is_number_unsigned() && !std::in_range<std::int64_t>(node.get<std::uint64_t>()))
        return node.get<double>();
    // `is_number` is true for integers as well, so this order keeps 3 an integer while 3.0 becomes
    // a double.
    if (node.is_number_integer()) return node.get<std::int64_t>();
    if (node.is_number()) return node.get<double>();
    if (node.is_string()) return node.get<std::string>();
    if (node.is_array()) {
        Value::List list;
        for (const Document& item : node) list.push_back(FromDocument(item));
        return list;
    }
    if (node.is_object()) {
        Value::Map map;
        for (const auto& member : node.items()) map.emplace_back(member.key(), FromDocument(member.value()));
        return map;
    }
    return {};
}

Document ToDocument(const Value& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger()) return value.AsInteger();
    if (value.IsNumber()) return value.AsNumber();
    if (value.IsText()) return value.AsText();
    // A null object or asset fails its test and ends as JSON null at the bottom.
    if (value.IsObject() && value.AsObject()) return value.AsObject()->Describe();
    if (value.IsAsset() && value.AsAsset()) return value.AsAsset()->name;
    if (value.IsList()) {
        Document list = Document::array();
        for (const Value& item : value.AsList()) list.push_back(ToDocument(item));
        return list;
    }
    if (value.IsMap()) {
        Document map = Document::object();
        // A repeated key keeps its first place but takes the last value: a = 1, b = 2, a = 3 is
        // written as a = 3, b = 2.
        for (const auto& [key, member] : value.AsMap()) map[key] = ToDocument(member);
        return map;
    }
    return nullptr;
}

bool LimitNesting(int depth, Document::parse_event_t, Document&) {
    if (depth > DEEPEST_NESTING) throw ValueError("the JSON is nested too deeply");
    return true;
}

}  // namespace

Value Parse(std::string_view text) {
    try {
        return FromDocument(Document::parse(text, &LimitNesting));
    } catch (const Document::exception& error) {
        const std::string message = error.what();
        throw ValueError(message.substr(message.find("] ") + 2));  // Without the library's own error code.
    }
}

std::string Format(const Value& value, bool indented) {
    // An indent of -1 puts everything on one line. With `replace`, invalid UTF-8 becomes the
    // replacement character instead of making `dump` throw.
    return ToDocument(value).dump(indented ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

}  // namespace Engine::Json
