#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/ref.h"

namespace Engine {

/// A value that does not fit where it was put. The message names the field, as in "traps.2.name: ...".
class ValueError : public std::runtime_error {
public:
    explicit ValueError(const std::string& problem) : ValueError("", problem) {}

    /// The same error, seen from one level further out.
    ValueError Within(std::string_view member) const;

private:
    ValueError(std::string field, std::string problem);

    std::string field;
    std::string problem;
};

/// Runs `action`, and makes a `ValueError` from it name `member`.
template <class Action>
void InMember(std::string_view member, const Action& action) {
    try {
        action();
    } catch (const ValueError& error) {
        throw error.Within(member);
    }
}

/// What JSON can hold, and besides that a live object or asset. `As...` throws `ValueError` for another kind.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<std::string, Value>>;  ///< In the order written.

    // All out of line: the variant's code would otherwise be compiled into every user.
    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    /// Keeps the shortest decimal form, so that 0.1f is written as 0.1.
    Value(float value);
    Value(double value);
    Value(const char* text);
    Value(std::string text);
    Value(List list);
    Value(Map map);
    Value(Ref<Object> object);
    Value(std::shared_ptr<Asset> asset);
    Value(const void*) = delete;
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool IsNull() const { return Is<std::monostate>(); }
    bool IsBool() const { return Is<bool>(); }
    bool IsInteger() const { return Is<std::int64_t>(); }
    bool IsNumber() const { return IsInteger() || Is<double>(); }
    bool IsText() const { return Is<std::string>(); }
    bool IsList() const { return Is<List>(); }
    bool IsMap() const { return Is<Map>(); }
    bool IsObject() const { return Is<Ref<Object>>(); }
    bool IsAsset() const { return Is<std::shared_ptr<Asset>>(); }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Map& AsMap() const;
    const Ref<Object>& AsObject() const;
    const std::shared_ptr<Asset>& AsAsset() const;

    /// The member of a map, or null when it has none of that name.
    const Value* Find(std::string_view key) const;
    /// The member of a map. Throws `ValueError` when it is missing.
    const Value& At(std::string_view key) const;

    /// Numbers are equal when their values are, whole or not.
    bool operator==(const Value& other) const;

private:
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(held);
    }
    template <class T>
    const T& As(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map, Ref<Object>,
                 std::shared_ptr<Asset>>
        held;
};

}  // namespace Engine
