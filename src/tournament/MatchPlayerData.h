#pragma once

#include <string>

// One entrant of a bracket.
struct MatchPlayerData {
    std::string id;  // an opponent's, or "player"
    int level = 0;
};
