#pragma once

#include <optional>
#include <string_view>

// What a row of the guide table does, or waits for (docs/tutorial.md). The table spells them as they stand here.
enum class GuideTrigger {
    intro,
    standTalk,
    startHitGuide,
    guideServe,
    talk,
    waitGoodDone,
    waitPerfectDone,
    showScoreIn,
    startScoreGuide,
    waitMiss,
    showHpIn,
    startHpGuide,
    startSkillGuide,
    waitPlayerDead,
    goHome,
    waitGoHome,
    guideEnd
};

// Nothing for a text that names none.
std::optional<GuideTrigger> ParseGuideTrigger(std::string_view name);
