#pragma once

#include <string>
#include <string_view>

#include "framework/util/NodeSearch.h"

// The small services that all of the game leans on.
class VexaUtils final : public NodeSearch {
public:
    VexaUtils() = delete;

    // A copy of the template, with its own local transform. A path that loads nothing throws, naming the path.
    static Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = nullptr);

    // True when more than `seconds` of real time have passed since it was last true for that key.
    static bool CanClick(const std::string& key, float seconds);
    static bool CanClick(float seconds);

    // The device's language in lower case; "chinese" stands for simplified Chinese too.
    static std::string GetLanguage();

    // The three settings. Despite their names, each reads true while its effect is OFF.
    static bool IsOpenMusicEffect();
    static bool IsOpenSoundEffect();
    static bool IsOpenVibrateEffect();
    // These two flip their switch, whatever the value.
    static void SetIsOpenMusicEffect(bool value);
    static void SetIsOpenSoundEffect(bool value);
    static void SetIsOpenVibrateEffect(bool off);
};
