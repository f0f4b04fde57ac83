#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/platform/Outside.h"
#include "engine/platform/SaveStore.h"

struct HarnessOptions {
    std::string dataFolder;   // empty: a temporary one
    std::string assetFolder;  // empty: the built assets beside the executable
    std::uint32_t seed = 1;
    DateTime now{2030, 3, 4, 12};  // at the start; it advances with the frames
    int fps = 60;
    std::string language = "english";
    Platform platform = Platform::Android;
    std::map<std::string, std::string> set;  // values of the tuning asset, written as they are there
    SaveStore::Values store;                 // written to the save store before the start
    std::string scene = "Launch";            // empty: the engine and the registry alone, with nothing in the scene
    std::function<void(Outside&)> adjust;    // the last word on the outside
};
