#pragma once

#include "Recipe.h"
#include "Samples.h"

// One note of an instrument, held for `seconds`. It begins and ends in silence, and is the same every time.
Samples RenderNote(const Instrument& instrument, float pitch, float seconds);
