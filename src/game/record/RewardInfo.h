#pragma once

#include <string>

#include "game/GameTypes.h"

// One reward of the gift box.
struct RewardInfo {
    ItemType rewardType;
    std::string rewardId;  // a skin's id, or the amount of gold or strength
};
