#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/plain_function.h"
#include "engine/reflect/value.h"

namespace Engine {

class TypeInfo;

/// Types are named through a function, so that they may mention each other in a circle.
using LazyType = const TypeInfo& (*)();

/// Base of the markers that a type, field or method can carry.
struct Attribute {
    virtual ~Attribute() = default;
};

class Attributed {
public:
    template <std::derived_from<Attribute> A>
    Attributed& Mark(A attribute) {
        Adopt(new A(std::move(attribute)));
        return *this;
    }

    /// The first marker that is an `A`, or null.
    template <class A>
    const A* FindAttribute() const {
        for (const auto& attribute : attributes) {
            if (const auto* match = dynamic_cast<const A*>(attribute.get())) return match;
        }
        return nullptr;
    }

private:
    void Adopt(const Attribute* attribute);

    std::vector<std::shared_ptr<const Attribute>> attributes;
};

/// Turns the names in data into what they name. This one knows none; the scene layer's knows all.
class Resolver {
public:
    virtual ~Resolver() = default;
    virtual Ref<Object> FindObject(const std::string& reference, const TypeInfo& type) const;
    virtual std::shared_ptr<Asset> LoadAsset(const std::string& name, const TypeInfo& type) const;

    bool skipsUnknownFields = false;  ///< For stored records, which another version may have written.
};

/// Gives the copy of an object that is being copied, and any other object as it is.
using Remap = FunctionRef<Object*(Object*)>;

/// A value somewhere in memory, with its type.
struct Slot {
    const TypeInfo* type = nullptr;
    void* address = nullptr;
};

enum class Access { Inspect, Modify };

class FieldInfo : public Attributed {
public:
    /// Shows the field of `holder` to `visit`. Behind a getter and a setter that is a copy, set back
    /// afterwards.
    using Accessor = PlainFunction<void(void* holder, Access, FunctionRef<void(void*)> visit)>;

    std::string name;
    LazyType type = nullptr;
    bool stored = true;  ///< Copied with its holder and written to records; false for run-time state.
    Accessor access;
};

class MethodInfo : public Attributed {
public:
    /// `holder` is an object of the declaring type, or null for a static function. See `CallMethod`.
    using Call = PlainFunction<Value(void* holder, std::span<const Value> arguments, const Resolver&)>;

    std::string name;
    bool isStatic = false;
    std::vector<LazyType> parameters;
    Call call;
};

/// How the values of one C++ type are read from data, written, copied and looked into.
class Codec {
public:
    virtual ~Codec() = default;
    virtual void Read(void* target, const Value& value, const Resolver& resolver) const = 0;
    virtual Value Write(void* source) const = 0;
    virtual void Copy(void* target, void* source, Remap remap) const = 0;
    /// Shows one member (a field, an index, a key or "count") to `visit`. Throws when there is none.
    virtual void Enter(void* holder, std::string_view member, Access access,
                       FunctionRef<void(Slot)> visit) const;
};

enum class TypeKind { Bool, Integer, Real, Text, Enum, Record, List, Map, Optional, Reference, Pointer, Any };

/// All that is known of one type at run time. `TypeOf<T>()` gives it.
class TypeInfo : public Attributed {
public:
    struct Base {
        const TypeInfo* type;
        void* (*upcast)(void*);
    };
    struct Enumerator {
        std::string name;
        int value;
    };

    /// The name after the last dot.
    std::string_view ShortName() const;
    /// Whether this is `other` or derives from it.
    bool IsA(const TypeInfo& other) const;
    /// The `base` part of an object of this type; null when it has none.
    void* Upcast(void* object, const TypeInfo& base) const;

    /// Every field, those of the bases first.
    void ForEachField(FunctionRef<void(const TypeInfo& declaring, const FieldInfo&)> visit) const;
    /// The marker of this type or, failing that, of its nearest base that has one.
    template <class A>
    const A* FindInheritedAttribute() const {
        const A* found = FindAttribute<A>();
        for (std::size_t i = 0; !found && i < bases.size(); ++i)
            found = bases[i].type->FindInheritedAttribute<A>();
        return found;
    }

    // For `Type`.
    void AddBase(Base base);
    FieldInfo& AddField(std::string_view fieldName, LazyType type, bool stored, FieldInfo::Accessor access);
    MethodInfo& AddMethod(std::string_view methodName, bool isStatic,
                          std::initializer_list<LazyType> parameters, MethodInfo::Call call);

    std::string name;  ///< Dotted, as in "Orvane.Audio.AudioManager".
    TypeKind kind = TypeKind::Record;
    std::unique_ptr<const Codec> codec;
    LazyType element = nullptr;  ///< What a list, map, optional, reference or pointer holds.

    std::vector<Base> bases;
    std::vector<FieldInfo> fields;    ///< Its own, without the bases'.
    std::vector<MethodInfo> methods;  ///< Its own, without the bases'.
    std::vector<Enumerator> enumerators;

    void* (*create)() = nullptr;  ///< Null without a public default constructor. See `Create`.
    void (*assign)(void* target, const void* source) = nullptr;  ///< Only for plain bytes.
    void (*beforeSave)(void*) = nullptr;
    void (*afterLoad)(void*) = nullptr;
    PlainFunction<void(void*, const Value&, const Resolver&)> readShorthand;
    PlainFunction<Value(void*)> writeShorthand;
};

/// The description of a C++ type, if `TypeOf` has made one yet.
const TypeInfo* FindTypeInfo(const std::type_info& type);

}  // namespace Engine
