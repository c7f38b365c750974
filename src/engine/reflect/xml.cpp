/*
 * Turns a reflected record into XML text and back, led by its TypeInfo. For writing, the record's
 * codec makes a tree of Values and WriteElement walks it side by side with the type. For reading,
 * ReadFields builds such a tree from the elements and the codec then puts it into the record, so a
 * text that fails to parse leaves the record untouched.
 */
#include "engine/reflect/xml.h"

#include <fmt/format.h>

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/text.h"

namespace Engine::Xml {
namespace {

// An optional or pointer gets no element of its own; what it holds is written in its place. Only
// one layer is taken off.
const TypeInfo& Unwrapped(const TypeInfo& type) {
    return type.kind == TypeKind::Optional || type.kind == TypeKind::Pointer ? type.element() : type;
}

// Null for unknown fields and for those that are not stored. The search runs to the end and bases
// come first, so a derived class's field wins over a base's of the same name.
const TypeInfo* FieldType(const TypeInfo& record, std::string_view name) {
    const TypeInfo* type = nullptr;
    record.ForEachField([&](const TypeInfo&, const FieldInfo& field) {
        if (field.stored && field.name == name) type = &Unwrapped(field.type());
    });
    return type;
}

// IsNumber is true for integers as well, so they are handled before it. Whatever is no bool or
// number must be a text, or AsText throws.
std::string ScalarText(const Value& value) {
    if (value.IsBool()) return value.AsBool() ? "true" : "false";
    if (value.IsInteger()) return std::to_string(value.AsInteger());
    if (value.IsNumber()) return fmt::format("{}", value.AsNumber());
    return value.AsText();
}

void WriteElement(pugi::xml_node element, const TypeInfo& type, const Value& value) {
    if (type.kind == TypeKind::List) {
        const TypeInfo& itemType = Unwrapped(type.element());
        const std::string name(itemType.ShortName());
        for (const Value& item : value.AsList())
            WriteElement(element.append_child(name.c_str()), itemType, item);
    } else if (type.kind != TypeKind::Record) {
        // An empty text leaves the element empty, and TextOf reads that back as an empty text.
        if (const std::string text = ScalarText(value); !text.empty()) element.text().set(text.c_str());
    } else {
        std::size_t position = 0;  // Vectors and colours are written as a list of their fields.
        type.ForEachField([&](const TypeInfo&, const FieldInfo& field) {
            if (!field.stored) return;
            // The position moves on only for stored fields, so the list must hold exactly one item
            // for each of these, in the order of ForEachField.
            const Value& member = value.IsList() ? value.AsList().at(position++) : value.At(field.name);
            // A null has no element, and so reading leaves that field as it was.
            if (!member.IsNull())
                WriteElement(element.append_child(field.name.c_str()), Unwrapped(field.type()), member);
        });
    }
}

// Reads the same in any locale. from_chars accepts no leading plus, so that is removed first, and
// it stops at the first character that does not fit: "12px" stops early and is refused by the test
// on end. A number out of range sets the error.
template <class Number>
Value ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) throw ValueError("is no number");
    return number;
}

Value ParseBool(std::string_view text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw ValueError("is neither true nor false");
}

/// Comments and character sections may split a text into several nodes.
std::string TextOf(pugi::xml_node element) {
    std::string text;
    // The parser drops comments, and a nested element has an empty value, so only text and
    // character sections add to the result.
    for (const pugi::xml_node child : element.children()) text += child.value();
    return text;
}

Value ReadElement(pugi::xml_node element, const TypeInfo& type);

// Children with another name than the item type's are passed over.
Value ReadList(pugi::xml_node element, const TypeInfo& itemType) {
    Value::List items;
    const std::string name(itemType.ShortName());
    for (const pugi::xml_node child : element.children(name.c_str()))
        items.push_back(ReadElement(child, itemType));
    return items;
}

Value ReadFields(pugi::xml_node element, const TypeInfo& record) {
    Value::Map members;
    for (const pugi::xml_node child : element.children()) {
        const TypeInfo* type = FieldType(record, child.name());
        // An element marked nil counts as missing. The prefix is matched letter by letter, since
        // pugixml does not resolve namespaces. Text between the elements has an empty name and
        // finds no field.
        if (!type || child.attribute("xsi:nil").as_bool()) continue;
        // Nested records add their names in turn, so an error reads like "outer.inner: is no
        // number".
        InMember(child.name(), [&] { members.emplace_back(child.name(), ReadElement(child, *type)); });
    }
    return members;
}

Value ReadElement(pugi::xml_node element, const TypeInfo& type) {
    switch (type.kind) {
        case TypeKind::List:
            return ReadList(element, Unwrapped(type.element()));
        case TypeKind::Record:
            return ReadFields(element, type);
        case TypeKind::Bool:
            return ParseBool(Trim(TextOf(element)));
        case TypeKind::Integer:
            return ParseNumber<std::int64_t>(Trim(TextOf(element)));
        case TypeKind::Real:
            return ParseNumber<double>(Trim(TextOf(element)));
        case TypeKind::Enum:
            return std::string(Trim(TextOf(element)));
        default:
            // Texts are not trimmed, because spaces at their ends may belong to the data.
            return TextOf(element);
    }
}

}  // namespace

std::string WriteRecord(Slot record) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-16";  // What stored records have always declared.

    pugi::xml_node root = document.append_child(std::string(record.type->ShortName()).c_str());
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    WriteElement(root, *record.type, record.type->codec->Write(record.address));

    std::ostringstream saved;
    document.save(saved, "  ");
    // A reader turns a carriage return into a line feed unless it comes as a character reference. pugixml
    // already writes references in attributes, so each one left is in a text.
    std::string text = saved.str();
    // The replacement contains no carriage return, so searching again from the same place moves
    // on.
    for (std::size_t at = text.find('\r'); at != text.npos; at = text.find('\r', at))
        text.replace(at, 1, "&#xD;");
    return text;
}

void ReadRecord(Slot record, std::string_view text) {
    pugi::xml_document document;
    // The single flag keeps white space that is all an element contains, so a text of one space
    // survives, while the indentation between elements is dropped. The encoding is given outright,
    // because the bytes are UTF-8 although the declaration says otherwise.
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result)
        throw ValueError(fmt::format("{} at byte {} of the XML", result.description(), result.offset));

    const pugi::xml_node root = document.document_element();
    if (root.name() != record.type->ShortName()) {
        throw ValueError(
            fmt::format("expected the element {}, found {}", record.type->ShortName(), root.name()));
    }
    // The plain Resolver knows no names, so looking up an object or asset through it throws.
    // Unknown elements never get here, as ReadFields has left them out.
    record.type->codec->Read(record.address, ReadFields(root, *record.type), Resolver());
}

}  // namespace Engine::Xml
