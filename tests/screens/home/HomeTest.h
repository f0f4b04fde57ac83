#pragma once

#include "game/record/TempDataManager.h"
#include "harness/GameTest.h"

// The game on its home screen, with no sign-in in the way.
class HomeTest : public GameTest {
protected:
    HomeTest() { TempDataManager::hasShowSignIn = true; }

    void StartAtHome() { Start().StepSeconds(1); }
};
