#pragma once

#include "Recipe.h"
#include "engine/audio/Wave.h"

// The finished sound: its parts balanced and placed, then brought to a standard loudness below full scale.
Wave Mix(const Recipe& recipe);
