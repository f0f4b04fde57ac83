#pragma once

#include <span>

#include "bench/Recorder.h"
#include "harness/HarnessOptions.h"

// One start of the game and what is played in it.
struct Run {
    const char* name;
    const char* description;
    // Prints its figures. False when one misses its target.
    bool (*play)(HarnessOptions options, const Recorder::Options& recording);
};

std::span<const Run> AllRuns();
