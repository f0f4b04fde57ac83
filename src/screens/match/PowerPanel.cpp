/*
 * Shows the power ratio with one of three flames, and closes by swelling before it fades.
 */
#include "screens/match/PowerPanel.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"

namespace {

constexpr int kLongestSmallStreak = 3, kLongestMediumStreak = 5;
constexpr float kSwellScale = 1.3f;
constexpr float kSwellTime = 0.2f;  // real seconds

}  // namespace

void PowerPanel::ShowPowerRatio(int powerTimes, float ratio) {
    ccnumber_Text->SetText(fmt::format("x{:.2f}", ratio));
    // Also the flame that stays, which flares up when it is switched on.
    for (const auto* flame : {&ccPower01, &ccPower02, &ccPower03}) (*flame)->SetActive(false);
    // Streaks up to 3 light the first flame, 4 and 5 the second, and 6 or more the third.
    const auto& flame = powerTimes <= kLongestSmallStreak    ? ccPower01
                        : powerTimes <= kLongestMediumStreak ? ccPower02
                                                             : ccPower03;
    flame->SetActive(true);
}

void PowerPanel::HidePanel() {
    // Cleared at once, so the manager no longer points to a panel that is on its way out.
    GameManager::Instance->powerPanel = nullptr;
    // The time scale cancels out a slow: at half speed the tween gets 0.1 s of game time, which
    // lasts 0.2 real seconds.
    Tween::Scale(ccPowerRoot, kSwellScale, kSwellTime * Time::scale()).OnComplete(Bind(this, [this] {
        FadeOutAndDestroy();
    }));
}
