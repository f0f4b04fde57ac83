#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

// A small dictionary that keeps its entries in the order in which they were added, which is how they are stored.
// Adding an entry may move the others.
template <class Key, class Value>
class OrderedMap {
public:
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    auto find(const Key& key) { return std::ranges::find(_entries, key, &Entry::first); }
    auto find(const Key& key) const { return std::ranges::find(_entries, key, &Entry::first); }
    bool contains(const Key& key) const { return find(key) != end(); }
    Value& at(const Key& key) { return _entries.at(find(key) - begin()).second; }
    const Value& at(const Key& key) const { return _entries.at(find(key) - begin()).second; }
    Value& operator[](const Key& key) { return contains(key) ? at(key) : Add(key, Value()); }

    // Throws when the key is there already.
    Value& Add(Key key, Value value) {
        if (contains(key)) throw std::invalid_argument("the dictionary has that key already");
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }
    void erase(const Key& key) {
        if (contains(key)) _entries.erase(find(key));
    }
    void clear() { _entries.clear(); }

private:
    using Entry = std::pair<Key, Value>;

    std::vector<Entry> _entries;
};
