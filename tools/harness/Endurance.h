#pragma once

#include <cstdint>
#include <string>

// Long and rough runs of the whole game, shared by build/soak and the tests. Each starts the game, so it is for a
// process in which none has been started. Each throws when the game breaks, and otherwise says in a line what it saw.
namespace Endurance {

// The random player, from an empty save, with restarts at any moment and at changing frame rates and languages.
std::string Soak(std::uint32_t seed, double seconds);

// Kills the random player's game that many times. Each save must be that of a finished frame, and start.
std::string Kill(std::uint32_t seed, int kills);

// Plays matches in one run, and compares what is alive on the home screen after the tenth and after the last.
std::string Repeat(std::uint32_t seed, int matches);

}  // namespace Endurance
