#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

// Hands every table its text, once, at the first lookup of any of them.
class ConfigManager {
public:
    // May turn the device's language code into another, before the string table is chosen by it.
    static inline Callback<std::string(const std::string&)> onLanguageConvert;

    // When an asset is missing it throws, and no table has been given a text.
    static void Initialize();
    // Reads every text again. Rows that were handed out before must not be used afterwards.
    static void Reset();
    static std::string GetConfigText(std::string_view name);

private:
    static inline bool sInitialized = false;
};
