#pragma once

#include "screens/match/ResultPanel.h"

class Animator;

// The victory screen. It grants the match's experience, shows the win on the gift track, and pays when it is left.
class WinPanel final : public ResultPanel {
public:
    // In the frame of the win: counts it on the gift track, and keeps the reward, the experience and a gift that it
    // wins as owed.
    static void KeepTheWin();
    // Grants the experience that a win keeps as owed, if any: on the victory screen, or at the next start after a game
    // that ended before it.
    static void GrantExperience();
    void InitUI();
    void OnAdsClick();
    // Builds the gift track, and opens the gift box when the track is full.
    void ShowRewardGift();

private:
    void OnReturnClick();
    void OnDoubled();
    void Leave();
    Routine OpenGift(Ref<Animator> giftSlot);

    bool _enableGetDouble = false;

    Child<> ccstrength{this, "strength"};
    Child<> ccreward{this, "reward"};
};
