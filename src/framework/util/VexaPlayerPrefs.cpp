/*
 * Holds preferences in memory as one JSON object. The getters fall back to the default when a key
 * is missing or its value has another type. ToJson gives the whole as text, and Serialize replaces
 * the whole from text or JSON.
 */
#include "framework/util/VexaPlayerPrefs.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace {

using Json = nlohmann::json;

// Must stay an object, since `value` throws on any other kind of JSON.
Json sJsonRoot = Json::object();

Json ValueOf(const std::string& key) {
    // A missing key gives null, which fails each getter's type test.
    return sJsonRoot.value(key, Json());
}

}  // namespace

int VexaPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const Json value = ValueOf(key);
    // The parser keeps non-negative integers as unsigned, so both kinds are checked. A stored
    // 3000000000 does not fit an int and gives the default.
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<int>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
    return fits ? value.get<int>() : defaultValue;
}

float VexaPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const Json value = ValueOf(key);
    // A whole number such as 5 in the text is an integer, not a float, and gives the default.
    return value.is_number_float() ? value.get<float>() : defaultValue;
}

std::string VexaPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Json value = ValueOf(key);
    return value.is_string() ? value.get<std::string>() : defaultValue;
}

void VexaPlayerPrefs::SetInt(const std::string& key, int value) {
    sJsonRoot[key] = value;
}

void VexaPlayerPrefs::SetFloat(const std::string& key, float value) {
    sJsonRoot[key] = value;
}

void VexaPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    sJsonRoot[key] = value;
}

bool VexaPlayerPrefs::HasKey(const std::string& key) {
    return sJsonRoot.contains(key);
}

void VexaPlayerPrefs::Clear() {
    sJsonRoot.clear();
}

std::string VexaPlayerPrefs::ToJson() {
    return sJsonRoot.dump();
}

void VexaPlayerPrefs::Serialize(const std::string& text) {
    Serialize(Json::parse(text));
}

void VexaPlayerPrefs::Serialize(const Json& root) {
    // Checked before the assignment, so a refused root leaves the present preferences in place.
    if (!root.is_object()) throw std::invalid_argument("the preferences must be a JSON object");
    sJsonRoot = root;
}
