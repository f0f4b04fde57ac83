#pragma once

#include "framework/sdk/VexaApplicationAndroidImp.h"

// What the game's application object derives from: the one place where the platform's implementation is chosen. On a
// desktop, a stand-in for the Android host answers its calls.
class VexaApplicationImp : public VexaApplicationAndroidImp {};
