#pragma once

#include "game/record/TempDataManager.h"
#include "harness/GameTest.h"

// The game on its home screen, with neither the tutorial nor the sign-in in the way.
class HomeTest : public GameTest {
protected:
    HomeTest() {
        options.set["enableGuide"] = "false";
        TempDataManager::hasShowSignIn = true;
    }

    void StartAtHome() { Start().StepSeconds(1); }
};
