/*
 * Builds the description of a C++ type the first time TypeOf is called for it, and returns the
 * same one from then on. TypeOf registers an empty TypeInfo and passes it on with a null pointer
 * whose type alone picks the Describe overload. Containers and pointers get a codec and an element
 * type, enums their enumerators, and other classes whatever their Reflect and their members
 * reveal.
 */
#pragma once

// How `TypeOf` describes each kind of type. Include type.h, not this.

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/reflect/codecs.h"
#include "engine/reflect/enum_names.h"
#include "engine/reflect/type.h"

namespace Engine {

/// An empty description, named for the C++ type and kept for the life of the process.
TypeInfo& NewTypeInfo(const std::type_info& type);

// clang-format off
template <> const TypeInfo& TypeOf<bool>();
// Without its own specialisation, int would reach the last Describe overload and fail its
// static_assert, being neither enum nor class.
template <> const TypeInfo& TypeOf<int>();
template <> const TypeInfo& TypeOf<unsigned>();
template <> const TypeInfo& TypeOf<std::int64_t>();
template <> const TypeInfo& TypeOf<float>();
template <> const TypeInfo& TypeOf<double>();
template <> const TypeInfo& TypeOf<std::string>();
template <> const TypeInfo& TypeOf<Value>();
template <> const TypeInfo& TypeOf<Vector2>();
template <> const TypeInfo& TypeOf<Vector3>();
template <> const TypeInfo& TypeOf<Vector4>();
template <> const TypeInfo& TypeOf<Vector2Int>();
template <> const TypeInfo& TypeOf<Vector3Int>();
template <> const TypeInfo& TypeOf<Quaternion>();
template <> const TypeInfo& TypeOf<Color>();
template <> const TypeInfo& TypeOf<Rect>();
// clang-format on

namespace Describing {

// Stores the address of TypeOf<Element> and does not call it, so a record that holds a list of
// itself can be described without entering its own TypeOf again. The codec is made last, because
// it is handed the description.
template <class CodecType, class Element>
void Holder(TypeInfo& info, TypeKind kind) {
    info.kind = kind;
    info.element = &TypeOf<Element>;
    info.codec.reset(new CodecType(info));
}

template <class T>
void Describe(TypeInfo& info, std::vector<T>*) {
    Holder<ListCodec<std::vector<T>>, T>(info, TypeKind::List);
}
template <class T, class Less>
void Describe(TypeInfo& info, std::map<std::string, T, Less>*) {
    Holder<MapCodec<std::map<std::string, T, Less>>, T>(info, TypeKind::Map);
}
template <class T>
void Describe(TypeInfo& info, std::optional<T>*) {
    Holder<OptionalCodec<T>, T>(info, TypeKind::Optional);
}
template <class T>
void Describe(TypeInfo& info, Ref<T>*) {
    Holder<ReferenceCodec<T>, T>(info, TypeKind::Reference);
}
template <class T>
void Describe(TypeInfo& info, std::shared_ptr<T>*) {
    Holder<SharedCodec<T>, T>(info, TypeKind::Pointer);
}
template <class T>
void Describe(TypeInfo& info, std::unique_ptr<T>*) {
    Holder<OwnedCodec<T>, T>(info, TypeKind::Pointer);
}

template <class E>
void DescribeEnum(TypeInfo& info) {
    info.kind = TypeKind::Enum;
    info.enumerators = Enumerators<E>();
    info.codec = MakeEnumCodec(
        info, [](void* value) { return static_cast<int>(*static_cast<E*>(value)); },
        [](void* value, int number) { *static_cast<E*>(value) = static_cast<E>(number); });
    // An enum needs no Reflect function; one that has it can add more to its description.
    if constexpr (requires(Type<E> type) { Reflect(type); }) {
        Type<E> type(info);
        Reflect(type);
    }
}

/// A class without a `Reflect` of its own inherits a base's, and so tells which base it has.
template <class T, class Reflected>
void RunReflect(Type<T>& type, void (*reflect)(Type<Reflected>&)) {
    // For a class that only inherits Reflect, &T::Reflect has the base's signature. With a
    // subclass of Camera, Reflected is Camera, which becomes the base here.
    if constexpr (std::is_same_v<T, Reflected>) {
        reflect(type);
    } else {
        type.template Base<Reflected>();
    }
}

template <class T>
void DescribeRecord(TypeInfo& info) {
    Type<T> type(info);
    if constexpr (requires { &T::Reflect; }) RunReflect(type, &T::Reflect);
    // Makes sure that an Object class leads back to Object. A class that is its own Family gets
    // Object as base, another gets its Family. This has to follow RunReflect, which may already
    // have named a base that leads there; a second path would make ForEachField visit the same
    // fields twice.
    if constexpr (std::is_base_of_v<Object, T> && !std::is_same_v<T, Object>) {
        using Family = std::conditional_t<std::is_same_v<T, typename T::Family>, Object, typename T::Family>;
        if (!info.IsA(TypeOf<Family>())) type.template Base<Family>();
    }
    // An abstract class fails this test and keeps a null create.
    if constexpr (std::is_default_constructible_v<T>) {
        info.create = []() -> void* { return new T(); };
    }
    // The hooks are found by their presence, so inherited ones count too.
    if constexpr (requires(T & record) { record.OnBeforeSerialize(); }) {
        info.beforeSave = [](void* record) { static_cast<T*>(record)->OnBeforeSerialize(); };
    }
    if constexpr (requires(T & record) { record.OnAfterDeserialize(); }) {
        info.afterLoad = [](void* record) { static_cast<T*>(record)->OnAfterDeserialize(); };
    }
    // A trivially copyable class may still lack assignment, for instance through a const member,
    // so both are asked.
    if constexpr (std::is_trivially_copyable_v<T> && std::is_copy_assignable_v<T>) {
        info.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    // Comes last, so that the codec is made from a description with its bases, fields and hooks in
    // place.
    info.codec = MakeRecordCodec(info);
}

// The fallback: the overloads above are more specialised and win for the types they name.
template <class T>
void Describe(TypeInfo& info, T*) {
    if constexpr (std::is_enum_v<T>) {
        DescribeEnum<T>(info);
    } else {
        static_assert(std::is_class_v<T>, "this type cannot be reflected");
        DescribeRecord<T>(info);
    }
}

}  // namespace Describing

template <class T>
const TypeInfo& TypeOf() {
    // The static runs its initialiser once, even with several threads. Describing T must not call
    // TypeOf<T> again before it ends, which is why fields and elements use LazyType.
    static const TypeInfo* const described = [] {
        TypeInfo& info = NewTypeInfo(typeid(T));
        Describing::Describe(info, static_cast<T*>(nullptr));
        return &info;
    }();
    return *described;
}

extern template const TypeInfo& TypeOf<Object>();
extern template const TypeInfo& TypeOf<Asset>();

}  // namespace Engine
