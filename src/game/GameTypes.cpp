/*
 * Turns enum values into names by position, so each array must keep its enum's order; `at` throws
 * for a value outside it.
 */
#include "game/GameTypes.h"

#include <array>

const char* NameOf(HitResult result) {
    return std::array{"EarlyMiss", "Good", "Perfect", "Miss"}.at(static_cast<int>(result));
}

const char* NameOf(UIType type) {
    return std::array{"Home", "Game", "Win", "Lose"}.at(static_cast<int>(type));
}

const char* NameOf(GameMode mode) {
    return std::array{"Guide", "Normal", "ChampionShips"}.at(static_cast<int>(mode));
}
