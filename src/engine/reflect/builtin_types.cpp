/*
 * Describes the scalars, vectors, colours and other basic types to the reflection system. TypeOf
 * builds a description at its first call and returns the same one afterwards. Scalars get a codec
 * that converts to and from a Value directly, while the compound types name their fields, where
 * they have any, and add a shorthand, such as a list of numbers. Numbers read by either route pass
 * through Convert, which refuses those that do not fit.
 */
#include <fmt/format.h>

#include <limits>
#include <utility>

#include "engine/reflect/type.h"

namespace Engine {
namespace {

template <class T>
T Convert(const Value& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        const std::int64_t number = value.AsInteger();
        // Without this check the cast would wrap: -1 read as an unsigned would become 4294967295.
        if (!std::in_range<T>(number)) throw ValueError(fmt::format("{} is out of range", number));
        return static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        const double number = value.AsNumber();
        const T narrowed = static_cast<T>(number);
        // A finite number that turns infinite is too large for the type, as 1e300 is for a float.
        // One that was infinite or not a number to begin with passes through.
        if (std::isfinite(number) && !std::isfinite(narrowed))
            throw ValueError(fmt::format("{} is out of range", number));
        return narrowed;
    } else {
        return value.AsText();
    }
}

/// `Held` is the type that a `Value` keeps a `T` as.
template <class T, class Held>
class ScalarCodec final : public Codec {
public:
    void Read(void* target, const Value& value, const Resolver&) const override {
        Of(target) = Convert<T>(value);
    }
    // The braces refuse a narrowing conversion, so a wrong choice of Held fails to compile.
    Value Write(void* source) const override { return Held{Of(source)}; }
    // A scalar refers to no object, so there is nothing to remap.
    void Copy(void* target, void* source, Remap) const override { Of(target) = Of(source); }

private:
    static T& Of(void* value) { return *static_cast<T*>(value); }
};

// Passes a Value through unconverted, whatever it holds.
class AnyCodec final : public Codec {
public:
    void Read(void* target, const Value& value, const Resolver&) const override { Of(target) = value; }
    Value Write(void* source) const override { return Of(source); }
    void Copy(void* target, void* source, Remap remap) const override {
        // A reference to an object goes through remap, so that the copy can point to another
        // object than its source does. Other values are copied as they are.
        Of(target) =
            Of(source).IsObject() ? Value(Ref<Object>(remap(Of(source).AsObject().Get()))) : Of(source);
    }

private:
    static Value& Of(void* value) { return *static_cast<Value*>(value); }
};

template <class T, class CodecType>
const TypeInfo& DescribeScalar(const char* name, TypeKind kind) {
    TypeInfo& info = NewTypeInfo(typeid(T));
    info.name = name;
    info.kind = kind;
    info.codec = std::make_unique<CodecType>();
    return info;
}

template <class T, class Held = T>
const TypeInfo& Scalar(const char* name, TypeKind kind) {
    // Each pair of T and Held has its own static, initialised once even if several threads ask at
    // the same time. The name and kind of later calls are ignored.
    static const TypeInfo& info = DescribeScalar<T, ScalarCodec<T, Held>>(name, kind);
    return info;
}

/// A list of one number for each axis, or one number for all.
template <class Vector>
Vector ReadVector(const Value& value) {
    using Number = typename Vector::value_type;
    // The number 2 read as a Vector3 gives (2, 2, 2).
    if (value.IsNumber()) return Vector(Convert<Number>(value));
    const Value::List& numbers = value.AsList();
    // The length must match exactly; two numbers for a Vector3 throw and do not leave z unset.
    if (std::ssize(numbers) != Vector::length()) {
        throw ValueError(fmt::format("expected {} numbers, found {}", Vector::length(), numbers.size()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = Convert<Number>(numbers[i]);
    return vector;
}

template <class Vector>
Value WriteVector(const Vector& vector) {
    Value::List numbers;
    for (int i = 0; i < Vector::length(); ++i) numbers.emplace_back(vector[i]);
    return numbers;
}

template <class Vector>
void Reflect(Type<Vector>& type) {
    type.Field("x", &Vector::x);
    type.Field("y", &Vector::y);
    // The test is made at compile time, since naming the z of a two-axis vector would not compile.
    if constexpr (Vector::length() > 2) type.Field("z", &Vector::z);
    if constexpr (Vector::length() > 3) type.Field("w", &Vector::w);
    type.Shorthand(
        [](Vector& vector, const Value& value, const Resolver&) { vector = ReadVector<Vector>(value); },
        &WriteVector<Vector>);
}

// A rotation is read and written as three Euler angles. It names no fields, so its four components
// are not offered one by one.
void Reflect(Type<Quaternion>& type) {
    type.Shorthand([](Quaternion& rotation, const Value& value,
                      const Resolver&) { rotation = Euler(ReadVector<Vector3>(value)); },
                   [](const Quaternion& rotation) { return WriteVector(EulerAngles(rotation)); });
}

// Takes a hex text or a list of three or four numbers.
void ReadColor(Color& color, const Value& value, const Resolver&) {
    if (value.IsText()) {
        const std::optional<Color> parsed = Color::FromHex(value.AsText());
        if (!parsed) throw ValueError(fmt::format("\"{}\" is no colour", value.AsText()));
        color = *parsed;
    } else {
        // Three numbers leave the alpha at 1. Any other count is treated as four, so a list of two
        // fails in ReadVector with "expected 4 numbers, found 2".
        const bool hasAlpha = value.AsList().size() != 3;
        const Vector4 v = hasAlpha ? ReadVector<Vector4>(value) : Vector4(ReadVector<Vector3>(value), 1.0f);
        color = {v.r, v.g, v.b, v.a};
    }
}

void Reflect(Type<Color>& type) {
    type.Field("r", &Color::r);
    type.Field("g", &Color::g);
    type.Field("b", &Color::b);
    type.Field("a", &Color::a);
    type.Shorthand(&ReadColor, [](const Color& c) { return WriteVector(Vector4(c.r, c.g, c.b, c.a)); });
}

void Reflect(Type<Rect>& type) {
    type.Field("x", &Rect::x);
    type.Field("y", &Rect::y);
    type.Field("width", &Rect::width);
    type.Field("height", &Rect::height);
    type.Shorthand(
        [](Rect& rect, const Value& value, const Resolver&) {
            // The vector's axes stand for x, y, width and height in turn: {10, 20, 300, 40} is 300
            // wide and 40 high at (10, 20).
            const Vector4 v = ReadVector<Vector4>(value);
            rect = {v.x, v.y, v.z, v.w};
        },
        [](const Rect& r) { return WriteVector(Vector4(r.x, r.y, r.width, r.height)); });
}

// Describes a type through the Reflect overload for it, which is chosen by the type of the
// argument.
template <class T>
const TypeInfo& Compound(const char* name) {
    // The lambda runs only at the first call for each T, so the name given then is the one that
    // stays.
    static const TypeInfo* const described = [name] {
        TypeInfo& info = NewTypeInfo(typeid(T));
        info.name = name;
        Type<T> type(info);
        Reflect(type);
        Describing::DescribeRecord<T>(info);
        // Lets code that knows the objects only as untyped pointers use T's own assignment. Both
        // must point to a T.
        info.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        return &info;
    }();
    return *described;
}

}  // namespace

// The names are those that the items of a list have in an XML record.
// clang-format off
template <> const TypeInfo& TypeOf<bool>() { return Scalar<bool>("boolean", TypeKind::Bool); }
template <> const TypeInfo& TypeOf<int>() { return Scalar<int>("int", TypeKind::Integer); }
// Kept as 64 bits, since an unsigned such as 4,000,000,000 exceeds the largest int, 2,147,483,647.
template <> const TypeInfo& TypeOf<unsigned>() { return Scalar<unsigned, std::int64_t>("unsignedInt", TypeKind::Integer); }
template <> const TypeInfo& TypeOf<std::int64_t>() { return Scalar<std::int64_t>("long", TypeKind::Integer); }
template <> const TypeInfo& TypeOf<float>() { return Scalar<float>("float", TypeKind::Real); }
template <> const TypeInfo& TypeOf<double>() { return Scalar<double>("double", TypeKind::Real); }
template <> const TypeInfo& TypeOf<std::string>() { return Scalar<std::string>("string", TypeKind::Text); }
template <> const TypeInfo& TypeOf<Vector2>() { return Compound<Vector2>("Vector2"); }
template <> const TypeInfo& TypeOf<Vector3>() { return Compound<Vector3>("Vector3"); }
template <> const TypeInfo& TypeOf<Vector4>() { return Compound<Vector4>("Vector4"); }
template <> const TypeInfo& TypeOf<Vector2Int>() { return Compound<Vector2Int>("Vector2Int"); }
template <> const TypeInfo& TypeOf<Vector3Int>() { return Compound<Vector3Int>("Vector3Int"); }
template <> const TypeInfo& TypeOf<Quaternion>() { return Compound<Quaternion>("Quaternion"); }
template <> const TypeInfo& TypeOf<Color>() { return Compound<Color>("Color"); }
template <> const TypeInfo& TypeOf<Rect>() { return Compound<Rect>("Rect"); }
// clang-format on

template <>
const TypeInfo& TypeOf<Value>() {
    static const TypeInfo& info = DescribeScalar<Value, AnyCodec>("Value", TypeKind::Any);
    return info;
}

// These two use the general template as it is; the instantiations emit its code in this
// translation unit.
template const TypeInfo& TypeOf<Object>();
template const TypeInfo& TypeOf<Asset>();

}  // namespace Engine
