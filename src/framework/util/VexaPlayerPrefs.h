#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// A key-value store held in memory as one JSON object; whoever wants it kept saves ToJson(). A read never converts: a
// value of another type gives the default.
class VexaPlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void Clear();

    static std::string ToJson();
    // Replace all entries. What is not a JSON object throws, and changes nothing.
    static void Serialize(const std::string& text);
    static void Serialize(const char* text) { Serialize(std::string(text)); }
    static void Serialize(const nlohmann::json& root);
};
