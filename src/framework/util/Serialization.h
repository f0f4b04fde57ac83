#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/OrderedMap.h"

// The stored JSON forms of a list and of a dictionary. An element of a class type needs `to_json` and `from_json` for
// nlohmann::ordered_json. `FromJson` throws a std::exception for a text that is not of the form.
template <class... Types>
class Serialization;

// {"target":[...]}
template <class T>
class Serialization<T> {
public:
    explicit Serialization(std::vector<T> list) : _target(std::move(list)) {}

    static Serialization FromJson(std::string_view text) {
        return Serialization(nlohmann::ordered_json::parse(text).at("target").get<std::vector<T>>());
    }
    std::string ToJson() const {
        nlohmann::ordered_json json;
        json["target"] = _target;
        return json.dump();
    }

    std::vector<T> ToList() const { return _target; }

private:
    std::vector<T> _target;
};

// {"keys":[...],"values":[...]}
template <class TKey, class TValue>
class Serialization<TKey, TValue> {
public:
    explicit Serialization(OrderedMap<TKey, TValue> dictionary) : _target(std::move(dictionary)) {}

    static Serialization FromJson(std::string_view text) {
        const auto json = nlohmann::ordered_json::parse(text);
        Serialization read({});
        json.at("keys").get_to(read._keys);
        json.at("values").get_to(read._values);
        read.OnAfterDeserialize();
        return read;
    }
    std::string ToJson() {
        OnBeforeSerialize();
        nlohmann::ordered_json json;
        json["keys"] = _keys;
        json["values"] = _values;
        return json.dump();
    }

    OrderedMap<TKey, TValue> ToDictionary() const { return _target; }

private:
    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, value] : _target) {
            _keys.push_back(key);
            _values.push_back(value);
        }
    }

    // Keys without a value, and values without a key, are dropped.
    void OnAfterDeserialize() {
        for (std::size_t i = 0; i < std::min(_keys.size(), _values.size()); ++i) _target.Add(_keys[i], _values[i]);
    }

    std::vector<TKey> _keys;
    std::vector<TValue> _values;
    OrderedMap<TKey, TValue> _target;
};
