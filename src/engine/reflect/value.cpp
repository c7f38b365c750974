/*
 * Holds one piece of data as a variant and hands it out as the kind asked for, or throws a
 * ValueError that tells the kind wanted and the kind found. Whole and real numbers are stored
 * apart but can be read as each other where the number allows it. A ValueError gains its path from
 * the inside out, one Within for each level it passes.
 */
#include "engine/reflect/value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Engine {

// The base class is built first, so it reads both strings before the members move them away.
ValueError::ValueError(std::string field, std::string problem)
    : std::runtime_error(field.empty() ? problem : field + ": " + problem),
      field(std::move(field)),
      problem(std::move(problem)) {}

// An error in "name" that passes through "2" and then "traps" ends as "traps.2.name". An error
// without a field yet takes the member alone, with no dot.
ValueError ValueError::Within(std::string_view member) const {
    return ValueError(field.empty() ? std::string(member) : fmt::format("{}.{}", member, field), problem);
}

Value::Value() = default;
Value::Value(bool value) : held(value) {}
Value::Value(int value) : held(std::int64_t{value}) {}
Value::Value(std::int64_t value) : held(value) {}
Value::Value(double value) : held(value) {}
Value::Value(const char* text) : held(std::string(text)) {}
Value::Value(std::string text) : held(std::move(text)) {}
Value::Value(List list) : held(std::move(list)) {}
Value::Value(Map map) : held(std::move(map)) {}
Value::Value(Ref<Object> object) : held(std::move(object)) {}
Value::Value(std::shared_ptr<Asset> asset) : held(std::move(asset)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// Widening 0.1f directly would give 0.10000000149011612. Its shortest text is "0.1", which is
// parsed again as a double.
Value::Value(float value) : held(double{value}) {
    char text[32];
    std::from_chars(text, std::to_chars(text, text + sizeof text, value).ptr, std::get<double>(held));
}

template <class T>
const T& Value::As(std::string_view expected) const {
    // Indexed by the variant's alternative, so the order must match the declaration of held. "a
    // number" stands twice, for integer and double.
    static constexpr std::string_view KINDS[] = {"null",   "a bool", "a number",  "a number", "a text",
                                                 "a list", "a map",  "an object", "an asset"};
    if (!Is<T>()) throw ValueError(fmt::format("expected {}, found {}", expected, KINDS[held.index()]));
    return std::get<T>(held);
}

bool Value::AsBool() const {
    return As<bool>("true or false");
}

std::int64_t Value::AsInteger() const {
    if (const double* real = std::get_if<double>(&held)) {
        // 3.0 gives 3 and 3.5 throws. NaN fails the first test, since it differs from itself;
        // infinity passes that one and fails the second, which also keeps the cast in range.
        if (std::trunc(*real) == *real && std::abs(*real) < 0x1p63) return static_cast<std::int64_t>(*real);
        throw ValueError(fmt::format("expected a whole number, found {}", *real));
    }
    return As<std::int64_t>("a whole number");
}

double Value::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : As<double>("a number");
}

const std::string& Value::AsText() const {
    return As<std::string>("a text");
}

const Value::List& Value::AsList() const {
    return As<List>("a list");
}

const Value::Map& Value::AsMap() const {
    return As<Map>("a map");
}

const Ref<Object>& Value::AsObject() const {
    return As<Ref<Object>>("a reference");
}

const std::shared_ptr<Asset>& Value::AsAsset() const {
    return As<std::shared_ptr<Asset>>("an asset");
}

// Searches in written order, so the first of two equal keys wins. Throws for anything but a map,
// null included.
const Value* Value::Find(std::string_view key) const {
    for (const auto& [name, member] : AsMap()) {
        if (name == key) return &member;
    }
    return nullptr;
}

const Value& Value::At(std::string_view key) const {
    if (const Value* member = Find(key)) return *member;
    throw ValueError("is missing").Within(key);
}

// Lists and maps compare their items through this operator too, so [1] equals [1.0]. Maps must
// also agree in order.
bool Value::operator==(const Value& other) const {
    return IsNumber() && other.IsNumber() ? AsNumber() == other.AsNumber() : held == other.held;
}

}  // namespace Engine
