#pragma once

#include <string>

#include "engine/reflect/access.h"
#include "foundation/collections/ordered_table.h"
#include "foundation/collections/stored_bool.h"
#include "foundation/orvane.h"

namespace Orvane::Programming::Serialization {

/// A table that can be a field. It is stored as `{ "keys": [...], "values": [...] }`; data written by hand
/// may also give it as a list of pairs, `[["a", 1], ["b", 2]]`. Name one for each use with a `using`.
template <class K, class V>
class SerializableDictionary : public Collections::OrderedTable<K, V> {
public:
    using Table = Collections::OrderedTable<K, V>;
    using typename Table::Entry;

    static void Reflect(Type<SerializableDictionary>& type) {
        type.Field("keys", &SerializableDictionary::keys);
        type.Field("values", &SerializableDictionary::values);
        type.State("Count", &Table::Count);
        type.Shorthand(&ReadPairs);
    }

    Table& AsDictionary() { return *this; }
    const Table& AsDictionary() const { return *this; }

    using Table::Add;
    using Table::Remove;
    void Add(Entry pair) { Add(std::move(pair.first), std::move(pair.second)); }
    // Both go by the key alone.
    bool Contains(const Entry& pair) const { return this->ContainsKey(pair.first); }
    bool Remove(const Entry& pair) { return Remove(pair.first); }

    void OnBeforeSerialize() {
        keys = this->Keys();
        values.emplace();
        for (const Entry& entry : *this) values->emplace_back(entry.second);
    }

    /// A repeated key keeps its last value. Throws `std::out_of_range` at the first key that has none.
    void OnAfterDeserialize() {
        if (!keys) return;
        this->Clear();
        for (std::size_t i = 0; i < keys->size(); ++i) {
            if (!values || i >= values->size())
                throw std::out_of_range("The dictionary has more keys than values");
            this->SetItem((*keys)[i], (*values)[i]);
        }
        keys.reset();
        values.reset();
    }

private:
    using Stored = std::conditional_t<std::is_same_v<V, bool>, StoredBool, V>;

    static void ReadPairs(SerializableDictionary& dictionary, const Value& pairs, const Resolver& resolver) {
        dictionary = {};
        for (const Value& pair : pairs.AsList()) {
            const Value::List& both = pair.AsList();
            if (both.size() != 2) throw ValueError("expected a pair of a key and a value");
            dictionary.SetItem(FromValue<K>(both[0], resolver), FromValue<V>(both[1], resolver));
        }
    }

    // Present only around a save or a load.
    std::optional<std::vector<K>> keys;
    std::optional<std::vector<Stored>> values;
};

using StringBoolDictionary = SerializableDictionary<std::string, bool>;
using StringIntDictionary = SerializableDictionary<std::string, int>;
using StringFloatDictionary = SerializableDictionary<std::string, float>;
using StringStringDictionary = SerializableDictionary<std::string, std::string>;

}  // namespace Orvane::Programming::Serialization
