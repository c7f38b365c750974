/*
 * Keeps pairs in a vector of optional places, with a map from each key to its place. Removing
 * empties a place and pushes its index on `gaps`; adding takes the latest gap before it extends
 * the vector. Places never shift, so iteration follows them and steps over the empty ones. The
 * three members must change together.
 */
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Orvane::Programming::Collections {

/// A table that lists its pairs in the order added, except that a new key takes the place of the one removed
/// last. Adding a key invalidates references to the values.
template <class K, class V>
class OrderedTable {
public:
    using Entry = std::pair<K, V>;

    // Entries are given as const, since changing a key here would leave `placeOf` pointing from
    // the old one. An end iterator holds the number of places, so one taken before the table grows
    // no longer marks the end.
    class Iterator {
    public:
        Iterator(const OrderedTable& table, std::size_t place) : table(&table), place(place) { SkipGaps(); }

        const Entry& operator*() const { return *table->places[place]; }
        Iterator& operator++() {
            ++place;
            SkipGaps();
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        void SkipGaps() {
            while (place < table->places.size() && !table->places[place]) ++place;
        }

        const OrderedTable* table;
        std::size_t place;
    };

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, places.size()}; }

    // Counts the keys, because `places` includes the gaps.
    int Count() const { return static_cast<int>(placeOf.size()); }
    bool ContainsKey(const K& key) const { return placeOf.contains(key); }

    /// Null for a missing key.
    const V* TryGetValue(const K& key) const {
        const auto found = placeOf.find(key);
        return found == placeOf.end() ? nullptr : &places[found->second]->second;
    }
    // Casting const away is legal here, as the table itself is not const.
    V* TryGetValue(const K& key) { return const_cast<V*>(std::as_const(*this).TryGetValue(key)); }

    /// Throws `std::out_of_range` for a missing key.
    const V& Item(const K& key) const {
        if (const V* value = TryGetValue(key)) return *value;
        throw std::out_of_range("The given key was not present in the dictionary");
    }
    V& Item(const K& key) { return const_cast<V&>(std::as_const(*this).Item(key)); }

    /// Adds the key or replaces its value.
    void SetItem(const K& key, V value) {
        // A replaced value keeps its place in the order.
        if (V* present = TryGetValue(key)) {
            *present = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    /// Throws `std::invalid_argument` for a key that is present.
    void Add(K key, V value) {
        const std::size_t place = gaps.empty() ? places.size() : gaps.back();
        // The map rejects a duplicate before `places` or `gaps` is touched, so a failed Add leaves
        // the table as it was. The key is copied here and moved only at the end.
        if (!placeOf.emplace(key, place).second) {
            throw std::invalid_argument("An item with the same key has already been added");
        }
        if (gaps.empty()) {
            places.emplace_back();
        } else {
            gaps.pop_back();
        }
        // After adding A, B, C and removing A, then B, a new D takes B's place and the next E
        // takes A's: E, D, C.
        places[place].emplace(std::move(key), std::move(value));
    }

    bool Remove(const K& key) {
        // `key` is not read after this, so it may refer to the stored key that the reset destroys.
        const auto node = placeOf.extract(key);
        if (!node) return false;
        places[node.mapped()].reset();
        gaps.push_back(node.mapped());
        return true;
    }

    // Assigns only this base part: SerializableDictionary calls it while it still has to read its
    // own `keys` and `values`.
    void Clear() { *this = {}; }

    std::vector<K> Keys() const { return Column(&Entry::first); }
    std::vector<V> Values() const { return Column(&Entry::second); }

private:
    template <class T>
    std::vector<T> Column(T Entry::*member) const {
        std::vector<T> column;
        for (const Entry& entry : *this) column.push_back(entry.*member);
        return column;
    }

    std::vector<std::optional<Entry>> places;
    std::vector<std::size_t> gaps;
    std::map<K, std::size_t> placeOf;
};

}  // namespace Orvane::Programming::Collections
