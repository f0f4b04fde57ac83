/*
 * Turns a name into its enum value by its place in a list, so the list must keep the enum's order:
 * "talk" stands at index 4, as GuideTrigger::talk does.
 */
#include "tutorial/GuideTrigger.h"

#include <algorithm>
#include <array>

std::optional<GuideTrigger> ParseGuideTrigger(std::string_view name) {
    static constexpr std::array kNames{
        "intro",           "standTalk",      "startHitGuide",   "guideServe", "talk",     "waitGoodDone",
        "waitPerfectDone", "showScoreIn",    "startScoreGuide", "waitMiss",   "showHpIn", "startHpGuide",
        "startSkillGuide", "waitPlayerDead", "goHome",          "waitGoHome", "guideEnd"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<GuideTrigger>(found - kNames.begin());
}
