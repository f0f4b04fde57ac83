#pragma once

#include <string>

#include "harness/GameTest.h"

// The end of a match, for tests of the screens that follow it.
struct MatchEnding {
    int playerGood = 3, playerPerfect = 2;
    int enemyGood = 1, enemyPerfect = 0;
    std::string enemyHead = {};  // one that the player has not won brings the revive offer

    // The strength that the counts above earn, once Tune has run.
    static constexpr int kReward = 3 * 10 + 2 * 100;

    // Fixes the rates of the reward.
    static void Tune(HarnessOptions& options);

    // Both start a match from the home screen, decide it at once, and run up to the frame that opens its screen.
    void Win(Harness& game) const;
    void Lose(Harness& game) const;
    // Starts a match from the home screen and wins it in this frame.
    void DecideWin(Harness& game) const;

private:
    void Begin(Harness& game) const;
};

// One home screen is all that the end of a match has left.
void ExpectHomeOnce();
