#pragma once

#include <string_view>

#include "harness/GameTest.h"
#include "harness/SimulatedPlayer.h"

// A test of a new player's first start.
class TutorialTest : public GameTest {
protected:
    using Aim = SimulatedPlayer::Aim;

    TutorialTest() { options.set["enableGuide"] = "true"; }

    // Starts the game with a player who aims for Perfect, and taps each of the coach's lines once it is typed.
    SimulatedPlayer& StartLearning();
    SimulatedPlayer& learner() { return *_learner; }
    // Plays on until a row with that trigger is current.
    testing::AssertionResult PlayTo(std::string_view trigger);

    static std::string CurrentTrigger();
    void TapAt(Vec2 point);
    void TapThroughTalk();

private:
    std::unique_ptr<SimulatedPlayer> _learner;
};
