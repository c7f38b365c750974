/*
 * Gives untyped access to typed holders: a `void*` goes in, and thin templates cast it back to the
 * list, map, optional or pointer behind it. The shared bases run the algorithms and reach the
 * typed part through small virtual hooks, then pass the held value on to `Element().codec`, so
 * nested holders unwind one level per codec. Nullable holders describe their content as a `Slot`,
 * a type paired with an address. The three pointer codecs differ in what a copy means: a remapped
 * reference, a shared object or a new object.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/reflect/type_info.h"

// The codecs behind `TypeOf`. Each template holds only what depends on its type; the logic is in codecs.cpp.

namespace Engine {

template <class T>
const TypeInfo& TypeOf();

/// `whole` if the type of the complete object is described as a subclass of `part`'s type, else `part`.
Slot DynamicSlot(const std::type_info& wholeType, void* whole, Slot part);

/// An object with its most derived type.
template <class T>
Slot SlotOf(T& object) {
    // `dynamic_cast<void*>` gives the start of the complete object, which can differ from
    // `&object` when `T` is a second base. That address belongs with `typeid(object)`, while
    // `&object` belongs with `TypeOf<T>()`; mixing the pairs would make a codec work at the wrong
    // offset. Both operations need a polymorphic class to see the real type, hence the plain
    // branch for the others.
    if constexpr (std::is_polymorphic_v<T>) {
        return DynamicSlot(typeid(object), dynamic_cast<void*>(&object), {&TypeOf<T>(), &object});
    } else {
        return {&TypeOf<T>(), &object};
    }
}

/// The `base` part of a new object of `type`; the caller owns it. See `Create`.
void* CreateAs(const TypeInfo& type, const TypeInfo& base);

/// Fills a record from a map that may also name its class under "type".
void ReadTypedRecord(Slot record, const Value& description, const Resolver& resolver);

std::unique_ptr<Codec> MakeRecordCodec(const TypeInfo& type);
std::unique_ptr<Codec> MakeEnumCodec(const TypeInfo& type, int (*get)(void*), void (*set)(void*, int));

/// A codec for something that holds values of `type.element`.
class HolderCodec : public Codec {
public:
    // Just the reference is stored, so `type` must outlive the codec. `element` is called at the
    // time of use, not here.
    explicit HolderCodec(const TypeInfo& type) : type(type) {}

protected:
    const TypeInfo& Element() const { return type.element(); }

private:
    const TypeInfo& type;
};

class ListCodecBase : public HolderCodec {
public:
    using HolderCodec::HolderCodec;

    void Read(void* target, const Value& value, const Resolver& resolver) const final;
    Value Write(void* source) const final;
    void Copy(void* target, void* source, Remap remap) const final;
    void Enter(void* holder, std::string_view member, Access access,
               FunctionRef<void(Slot)> visit) const final;

private:
    virtual std::size_t Size(void* list) const = 0;
    // Replaces the content, so addresses taken from `Item` before the call are no longer valid.
    virtual void Reset(void* list, std::size_t size) const = 0;
    virtual void* Item(void* list, std::size_t index) const = 0;
};

template <class List>
class ListCodec final : public ListCodecBase {
public:
    using ListCodecBase::ListCodecBase;

private:
    std::size_t Size(void* list) const override { return static_cast<List*>(list)->size(); }
    // The round brackets matter: for a vector of numbers, `List(3)` holds three zeros, while
    // braces would make a list holding the single number 3. Building a new list also leaves
    // nothing of the old items behind.
    void Reset(void* list, std::size_t size) const override { *static_cast<List*>(list) = List(size); }
    void* Item(void* list, std::size_t index) const override {
        // Needs contiguous storage and an `index` below `Size`, as nothing is checked here.
        return static_cast<List*>(list)->data() + index;
    }
};

class MapCodecBase : public HolderCodec {
public:
    using HolderCodec::HolderCodec;

    /// Keys that the value lacks stay as they are, so that an override can change a single one.
    void Read(void* target, const Value& value, const Resolver& resolver) const final;
    Value Write(void* source) const final;
    void Copy(void* target, void* source, Remap remap) const final;
    void Enter(void* holder, std::string_view member, Access access,
               FunctionRef<void(Slot)> visit) const final;

private:
    virtual void Clear(void* map) const = 0;
    /// Adds the key when it is missing.
    virtual void* Item(void* map, const std::string& key) const = 0;
    virtual void ForEach(void* map, FunctionRef<void(const std::string&, void*)> visit) const = 0;
};

template <class Map>
class MapCodec final : public MapCodecBase {
public:
    using MapCodecBase::MapCodecBase;

private:
    void Clear(void* map) const override { static_cast<Map*>(map)->clear(); }
    // `operator[]` adds a value-initialised item for a missing key, so even a mere lookup through
    // this method can grow the map. In a `std::map` the returned address stays valid while other
    // keys are added.
    void* Item(void* map, const std::string& key) const override { return &(*static_cast<Map*>(map))[key]; }
    void ForEach(void* map, FunctionRef<void(const std::string&, void*)> visit) const override {
        // Items are passed by address and can be changed in place, but `visit` must not erase the
        // key it is given, since the loop still stands on it.
        for (auto& [key, item] : *static_cast<Map*>(map)) visit(key, &item);
    }
};

/// A codec for something that holds one value or none. A path goes straight through it.
class NullableCodec : public HolderCodec {
public:
    using HolderCodec::HolderCodec;

    Value Write(void* source) const override;
    void Enter(void* holder, std::string_view member, Access access,
               FunctionRef<void(Slot)> visit) const final;

protected:
    /// With a null address when there is none.
    virtual Slot Target(void* holder) const = 0;

    /// The class that a record's description asks for.
    const TypeInfo& RequestedType(const Value& description, bool isPolymorphic) const;
    static void ReadInto(Slot record, const Value& description, bool isPolymorphic, const Resolver& resolver);
};

// The value lives inside the optional, so its type is exactly `T`: no class is picked from the
// description, and no dynamic type is looked up.
template <class T>
class OptionalCodec final : public NullableCodec {
public:
    using NullableCodec::NullableCodec;

    void Read(void* target, const Value& value, const Resolver& resolver) const override {
        if (value.IsNull()) return Of(target).reset();
        // A value already there is read over, not replaced. For a record holding x = 1 and y = 2,
        // the description {x: 5} leaves y at 2; an empty optional starts from a default `T`
        // instead.
        if (!Of(target)) Of(target).emplace();
        Element().codec->Read(&*Of(target), value, resolver);
    }
    void Copy(void* target, void* source, Remap remap) const override {
        if (!Of(source)) return Of(target).reset();
        // `emplace` destroys the old value and starts from a fresh one, so `target` and `source`
        // must be different holders.
        Element().codec->Copy(&Of(target).emplace(), &*Of(source), remap);
    }

private:
    static std::optional<T>& Of(void* holder) { return *static_cast<std::optional<T>*>(holder); }
    // The element type is given even when the optional is empty; just the address is null then.
    Slot Target(void* holder) const override { return {&Element(), Of(holder) ? &*Of(holder) : nullptr}; }
};

/// The object that a value names or holds; false for null. Throws when it is no `type`.
Ref<Object> ResolveObject(const Value& value, const TypeInfo& type, const Resolver& resolver);
std::shared_ptr<Asset> ResolveAsset(const Value& value, const TypeInfo& type, const Resolver& resolver);

template <class T>
class ReferenceCodec final : public NullableCodec {
public:
    using NullableCodec::NullableCodec;

    void Read(void* target, const Value& value, const Resolver& resolver) const override {
        // A null value resolves to an empty reference, and so clears the target.
        Of(target) = ResolveObject(value, Element(), resolver).template As<T>();
    }
    Value Write(void* source) const override {
        return Of(source) ? Value(Of(source).template As<Object>()) : Value();
    }
    void Copy(void* target, void* source, Remap remap) const override {
        // The object itself is not duplicated: `remap` decides which object the copy refers to.
        // Casting through `Object` dynamically allows `T` to be an interface that does not derive
        // from it. If the remapped object is no `T`, the cast yields null and the target ends up
        // empty.
        Of(target) = dynamic_cast<T*>(remap(dynamic_cast<Object*>(Of(source).Get())));
    }

private:
    static Ref<T>& Of(void* holder) { return *static_cast<Ref<T>*>(holder); }
    Slot Target(void* holder) const override { return Of(holder) ? SlotOf(*Of(holder)) : Slot{}; }
};

// Copies share one object, so reading must not write into the current one: other holders would
// change with it. `Read` therefore installs another object or none, unlike `OwnedCodec`, which can
// update in place.
template <class T>
class SharedCodec final : public NullableCodec {
public:
    using NullableCodec::NullableCodec;

    void Read(void* target, const Value& value, const Resolver& resolver) const override {
        if (value.IsNull()) return Of(target).reset();
        if constexpr (IS_ASSET) {
            // A text or an asset refers to an existing asset, which is then shared; another
            // non-null value describes a new object that starts with this holder.
            if (value.IsText() || value.IsAsset()) {
                // `static_pointer_cast` checks nothing, so `ResolveAsset` has to deliver an asset
                // of the element type or null.
                Of(target) = std::static_pointer_cast<T>(ResolveAsset(value, Element(), resolver));
                return;
            }
        }
        // `CreateAs` returns the address of the `Element()` part, which need not be the start of
        // the object. That is why the `void*` may be cast straight to `T*`, even for a subclass
        // with several bases.
        Of(target).reset(
            static_cast<T*>(CreateAs(RequestedType(value, std::is_polymorphic_v<T>), Element())));
        // `Target` is called after the reset, so that its slot describes the new object and its
        // real class.
        ReadInto(Target(target), value, std::is_polymorphic_v<T>, resolver);
    }
    Value Write(void* source) const override {
        if constexpr (IS_ASSET) {
            // Written as a handle to the asset, not as its fields. Null pointers and classes that
            // are no assets take the general path below.
            if (Of(source)) return std::shared_ptr<Asset>(Of(source));
        }
        return NullableCodec::Write(source);
    }
    void Copy(void* target, void* source, Remap) const override { Of(target) = Of(source); }

private:
    static constexpr bool IS_ASSET = std::is_base_of_v<Asset, T>;

    static std::shared_ptr<T>& Of(void* holder) { return *static_cast<std::shared_ptr<T>*>(holder); }
    Slot Target(void* holder) const override { return Of(holder) ? SlotOf(*Of(holder)) : Slot{}; }
};

// The holder is the sole owner, so `Read` may change the object in place and `Copy` has to make a
// second one.
template <class T>
class OwnedCodec final : public NullableCodec {
public:
    using NullableCodec::NullableCodec;

    void Read(void* target, const Value& value, const Resolver& resolver) const override {
        if (value.IsNull()) return Of(target).reset();
        const TypeInfo& requested = RequestedType(value, std::is_polymorphic_v<T>);
        // An object that already is of the requested class, or of a subclass, is kept, so a
        // partial description changes just the fields it names. Otherwise a new object replaces
        // it, and the old field values are lost.
        if (!Of(target) || !Target(target).type->IsA(requested)) Renew(target, requested);
        ReadInto(Target(target), value, std::is_polymorphic_v<T>, resolver);
    }
    void Copy(void* target, void* source, Remap remap) const override {
        if (!Of(source)) return Of(target).reset();
        // The slot carries the real class of the source, so a subclass held through a base pointer
        // is copied whole. `Target(target)` is evaluated after `Renew`, as the earlier object is
        // gone by then. Both addresses then fit the codec of `original.type`.
        const Slot original = Target(source);
        Renew(target, *original.type);
        original.type->codec->Copy(Target(target).address, original.address, remap);
    }

private:
    static std::unique_ptr<T>& Of(void* holder) { return *static_cast<std::unique_ptr<T>*>(holder); }
    Slot Target(void* holder) const override { return Of(holder) ? SlotOf(*Of(holder)) : Slot{}; }
    void Renew(void* holder, const TypeInfo& type) const {
        // `reset` deletes the previous object, so slots into it are dead afterwards. Deletion
        // later goes through `T*`, so `T` needs a virtual destructor if subclasses are to be
        // created.
        Of(holder).reset(static_cast<T*>(CreateAs(type, Element())));
    }
};

}  // namespace Engine
